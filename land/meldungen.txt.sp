Distribución de los números sorteados
sorteos
Suma media
Frecuencia de los números de la suerte
Umbral de aciertos
¿A partir de cuántos aciertos debe detenerse la búsqueda?
El sorteo del 
 alcanza el umbral. ¿Seguir buscando?
Aciertos encontrados
Parejas
encontradas
Ternas
Replay
Distribución de las sumas
Media
Cuaternas
Detener el cálculo
Calculando: 
parejas
ternas
cuaternas
números atrasados
números vecinos
La lista de números está lista
Apuesta
No se pudieron calcular todas las apuestas
El cálculo ha terminado

Números atrasados: sorteos desde la última aparición
Distribución de las apuestas
Semilla del generador aleatorio
Semilla
Semilla propia
Análisis de parámetros
El análisis de parámetros ha fallado

Elección de números

Números de la suerte atrasados
¿A partir de cuántos aciertos debe detenerse el análisis?
Aciertos en los sorteos anteriores
Aciertos en el sorteo siguiente
Aciertos en el segundo sorteo siguiente
Aciertos en el tercer sorteo siguiente
Primos por sorteo en
de los números sorteados son primos
Impares por sorteo en
de los números sorteados son impares
Pares por sorteo en
de los números sorteados son pares
¿Borrar todas las apuestas no bloqueadas?
Borrar apuestas


Introduzca su número Replay
El análisis se ha detenido; no se ha escrito ningún informe
No se pudo abrir: 
Sorteos importados (nuevos, reemplazados): 
Sorteos nuevos: %1, el más reciente del %2
Los sorteos están al día
Guardado: %1
Cargado: %1
%1 sorteos incluidos con el programa, %2–%3. Más recientes: «Servidor:» en Opciones de Internet, o orakel import-csv
No se pudo escribir: 
'%1' no es un número entero válido
Otro programa está escribiendo el archivo de sorteos %1; inténtelo de nuevo más tarde
El archivo %1 supera %2 y no se lee
El peso "%1" del número %2 no es un número entero
Con el peso %1 del número %2 la lista tendría más de 100000 entradas
