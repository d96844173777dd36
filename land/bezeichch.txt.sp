Brandlofs Kugelorakel  6 de 42 Suiza

Apuestas


Mostrar el sorteo anterior

Mostrar el sorteo siguiente

Descargar los sorteos nuevos del servidor
Replay
Haga clic aquí para introducir su número Replay
Sorteos del sábado

Sorteos del miércoles


Borrar todas las apuestas

Guardar las apuestas (Ctrl+S)

Cargar apuestas desde un archivo (Ctrl+O)
Buscar en la base
Aquí puede buscar si esta apuesta ya ha salido alguna vez
Texto
Abrir las apuestas como texto (Tipp.txt) para imprimirlas o copiarlas
Imprimir boleto
Si ya tiene un boleto, aquí puede imprimir las apuestas directamente en él o enviarlas en línea (Ctrl+P)
&Jugar en línea
Envíe aquí sus apuestas en línea
Número de apuestas a calcular (2 a 14)
Número de apuestas a calcular (2 a 14)
Ca&lcular
Calcula el número de apuestas indicado con los parámetros elegidos
Número inicial
Aquí puede echar una mano al azar y generar apuestas realmente suyas
Distribución

Sistema…
Calcular un sistema con garantía sobre más de seis números
Aciertos

Suma

Apuesta 1
Si la etiqueta está en rojo, esta apuesta no se vuelve a calcular.
…
Haga clic aquí para cambiar la apuesta 1 en la elección de números o rellenarla al azar
Apuesta 2
Si la etiqueta está en rojo, esta apuesta no se vuelve a calcular.
…
Haga clic aquí para cambiar la apuesta 2 en la elección de números o rellenarla al azar
Apuesta 3
Si la etiqueta está en rojo, esta apuesta no se vuelve a calcular.
…
Haga clic aquí para cambiar la apuesta 3 en la elección de números o rellenarla al azar
Apuesta 4
Si la etiqueta está en rojo, esta apuesta no se vuelve a calcular.
…
Haga clic aquí para cambiar la apuesta 4 en la elección de números o rellenarla al azar
Apuesta 5
Si la etiqueta está en rojo, esta apuesta no se vuelve a calcular.
…
Haga clic aquí para cambiar la apuesta 5 en la elección de números o rellenarla al azar
Apuesta 6
Si la etiqueta está en rojo, esta apuesta no se vuelve a calcular.
…
Haga clic aquí para cambiar la apuesta 6 en la elección de números o rellenarla al azar
Apuesta 7
Si la etiqueta está en rojo, esta apuesta no se vuelve a calcular.
…
Haga clic aquí para cambiar la apuesta 7 en la elección de números o rellenarla al azar
Apuesta 8
Si la etiqueta está en rojo, esta apuesta no se vuelve a calcular.
…
Haga clic aquí para cambiar la apuesta 8 en la elección de números o rellenarla al azar
Apuesta 9
Si la etiqueta está en rojo, esta apuesta no se vuelve a calcular.
…
Haga clic aquí para cambiar la apuesta 9 en la elección de números o rellenarla al azar
Apuesta 10
Si la etiqueta está en rojo, esta apuesta no se vuelve a calcular.
…
Haga clic aquí para cambiar la apuesta 10 en la elección de números o rellenarla al azar
Apuesta 11
Si la etiqueta está en rojo, esta apuesta no se vuelve a calcular.
…
Haga clic aquí para cambiar la apuesta 11 en la elección de números o rellenarla al azar
Apuesta 12
Si la etiqueta está en rojo, esta apuesta no se vuelve a calcular.
…
Haga clic aquí para cambiar la apuesta 12 en la elección de números o rellenarla al azar
Apuesta 13
Si la etiqueta está en rojo, esta apuesta no se vuelve a calcular.
…
Haga clic aquí para cambiar la apuesta 13 en la elección de números o rellenarla al azar
Apuesta 14
Si la etiqueta está en rojo, esta apuesta no se vuelve a calcular.
…
Haga clic aquí para cambiar la apuesta 14 en la elección de números o rellenarla al azar
Cálculo

Estadística

Preferir números según la estadística

Preferir los números que más han salido
Preferir el primer X % de los números más sorteados
El primer X por ciento recibe una probabilidad mayor
El primer X por ciento recibe una probabilidad mayor

Distribución de los números sorteados
Preferir los números que menos han salido
Preferir el primer X % de los números menos sorteados
El primer X por ciento recibe una probabilidad mayor
El primer X por ciento recibe una probabilidad mayor
Números que llevan más tiempo sin salir
Preferir el primer X % de los números que llevan más tiempo sin salir
El primer X por ciento recibe una probabilidad mayor
El primer X por ciento recibe una probabilidad mayor

Crea el gráfico de los números atrasados
Preferir números que forman parejas a menudo

más raras


Crear el gráfico de las parejas de números
Preferir números que forman tríos a menudo

más raras


Crear el gráfico de los tríos de números
Preferir números que forman cuartetos a menudo

más raras


Crear el gráfico de los cuartetos de números
Preferir los vecinos de los números del último sorteo

En «General» puede indicar que solo se usen estos números para el cálculo

El cálculo usa en cada caso el primer x % (p. ej. hasta el 30 % del máximo).

Para premios más altos se pueden «penalizar» algunos números

Evitar los números 1-12 (meses, muy jugados por quienes apuestan fechas) 

Reducir el peso de los números 1-31 (fechas)  -  aparecen menos en las apuestas

Optimización

Optimizar las apuestas del boleto entre sí 

Máximo de números en común con otras apuestas

Mínimo de números en común con otras apuestas

Aplicar mín./máx. entre cada par de apuestas

Optimizar las apuestas según los sorteos pasados

La apuesta no coincide con ningún sorteo de la base en 
La apuesta no debe haber logrado X aciertos en ningún sorteo de la base, desde la fecha inicial de la página Gráfico
Ponga 5 o 6 si usa toda la base de datos
Ponga 5 o 6 si usa toda la base de datos
aciertos

La apuesta no da 

Ponga 4 o 5 si elige un número de sorteos muy grande
Ponga 4 o 5 si elige un número de sorteos muy grande
aciertos en los últimos

Aquí puede excluir además 3 o 4 aciertos en los últimos sorteos
Aquí puede excluir además 3 o 4 aciertos en los últimos sorteos
sorteos

La apuesta no da

Ponga 4 o 5 si elige un número de sorteos muy grande
Ponga 4 o 5 si elige un número de sorteos muy grande
aciertos en los últimos

Aquí puede excluir además 3 o 4 aciertos en los últimos sorteos
Aquí puede excluir además 3 o 4 aciertos en los últimos sorteos
sorteos

Máximo de números permitidos del último sorteo 
Números en común con un sorteo anterior
Máximo de números permitidos del penúltimo sorteo 
Números en común con un sorteo anterior
Máximo de números permitidos del antepenúltimo sorteo 
Números en común con un sorteo anterior
Contar el complementario como acierto 

Matemática

Estas condiciones se aplican a cada apuesta

Sumas permitidas de                  a                     por apuesta

Sumas permitidas de

a

por apuesta

Suma

Limitar la suma descarta apuestas como 1-2-3-4-5-6 o 39-41-43-46-47-49

Para premios más altos elija sumas mayores de 130 (jugadores de fechas).

El gráfico muestra la distribución de sumas de los sorteos pasados en Suma  

Mínimo de números primos por apuesta


Gráfico de primos por sorteo
Mínimo de números pares por apuesta


Gráfico de pares por sorteo
Mínimo de números impares por apuesta


Gráfico de impares por sorteo
Forzar una pareja por apuesta

Parejas
Crear el gráfico de las parejas de números
Las parejas suelen salir solas, pero aquí puede forzar una.

Sin tríos, cuartetos ...

Tríos
Crear el gráfico de los tríos de números
Cuartetos
Crear el gráfico de los cuartetos de números
Tríos, 

cuartetos ... (3-4-5  o 28-29-30-31) son bastante raros y aquí se pueden excluir

Número de la suerte

Si juega con número de la suerte, aquí también puede generarlo

Generar también los números de la suerte
Da a cada apuesta calculada un número de la suerte elegido como se indica abajo
Opción número de la suerte

Plus+

Plus+ atrasado
Cuánto tiempo lleva sin salir cada número de la suerte
Opciones del número Joker - solo para el juego en línea

Opción Joker

General

Opciones generales del cálculo

¡Usar solo los números preferidos!

Mostrar / editar la lista de números

Intentos de cálculo máx.

mil

Si con sus ajustes no se pudieron calcular todas las apuestas, pruebe a aumentar los intentos. 

Apuestas posibles
Cuenta las apuestas 6 de 42 que estos ajustes permiten como primera apuesta
Gráfico


Distribución de los números sorteados
Suma

Atrasados

Plus+

Plus+ atrasado
Cuánto tiempo lleva sin salir cada número de la suerte
Parejas

Tríos

Cuartetos

Base de datos


Evaluar las apuestas en el sorteo de la fecha elegida
Introducir

Borrar
Borrar el sorteo mostrado
Análisis histórico de parámetros desde la fecha elegida arriba
Cálculo y acierto desde la fecha elegida arriba
Recalcular solo si se acertó un 3

Análisis histórico desde la fecha elegida arriba
Cálculo y acierto desde la fecha elegida arriba
Análisis

Buscar parejas
Crear el gráfico de las parejas de números
Buscar tríos
Crear el gráfico de los tríos de números
Buscar cuartetos
Crear el gráfico de los cuartetos de números
Atrasados
Crea el gráfico de los números atrasados
Números de la suerte atrasados

Primos por sorteo

Impares por sorteo

Pares por sorteo

Actualizar la &base

Detener la descarga
Detener la descarga
Importar sorteos…
Tomar sorteos de un archivo o del texto copiado de una página de resultados
Exportar sorteos…
Guardar todos los sorteos almacenados como archivo CSV
Joker


Mostrar el sorteo anterior

Mostrar el sorteo siguiente


1xxxxx

x1xxxx

xx1xxx

xxx1xx

xxxx1x

xxxxx1

123456

Opciones de Internet

Proxy

Host del proxy:

Puerto del proxy:

Servidor:

Gastos de gestión

Por un sorteo:

Por sorteo de sáb. y miér.:

Solo juego los sábados (sábado preseleccionado al enviar)

Enlaces

https://www.swisslos.ch/

https://www.kugelorakel.ch/

&Actualizar

&Calcular

&Sistema…
Calcular un sistema con garantía sobre más de seis números
&Enviar

Sprache/Language/Langue

Alemán

Francés

Italiano

Inglés

Español

Turco

Ruso

Polaco

Checo

Neerlandés

Exportar

Ce&rrar
Cierra el programa (Ctrl+Q)
A&yuda

&Guía del usuario
Abre la guía del usuario del programa (F1)
&Acerca de Kugelorakel
Versión, licencia y carpetas del programa
Ajustes de impresión del boleto

Sábado

Miércoles

Joker 1


Crear un número Joker nuevo que nunca haya salido

Comprobar si este número Joker ya ha salido
Joker 2


Crear un número Joker nuevo que nunca haya salido

Comprobar si este número Joker ya ha salido
Joker 3


Crear un número Joker nuevo que nunca haya salido

Comprobar si este número Joker ya ha salido
Mostrar el boleto para una prueba

Boleto:

Papel:

Arriba:

Izquierda:

Coste:

En línea

Aceptar

Cancelar

Introducir los números del sorteo

C:

S:

Replay:

Joker:

&Aceptar

&Cancelar

Números para el cálculo


Guardar la lista

Cargar una lista
&Azar

Aceptar

&Calcular

Cancelar

Impresión del boleto

Guardar como PDF
Guardar como PDF (Ctrl+S)
Elija el script que entrega los números

Archivo de script Brandlof

...
Buscar una plantilla de script
Parámetros 

ZAHL1

ZAHL2

TEXT1

TEXT2

Aceptar

Cancelar

Importar sorteos

&Abrir archivo…
Elegir una tabla o un archivo de texto con sorteos
Del &portapapeles
Tomar el texto copiado de una página de resultados o de una tabla
Forma reconocida:

Nuevos:

Ya guardados:

Diferentes:

Ilegibles:

&Reemplazar los sorteos diferentes
Un sorteo que difiere del guardado del mismo día lo reemplaza
Sistema

Del último &cálculo
Marcar los números del pool del último cálculo
De las a&puestas
Marcar los números de las apuestas
&Ninguno
Quitar todas las marcas
Números elegidos:

&Garantía:

Al menos una apuesta tiene seguro tantos aciertos
Al menos una apuesta tiene seguro tantos aciertos
aciertos &si

Tantos números elegidos salen
Tantos números elegidos salen
elegidos salen

&Esfuerzo:

1 a 10: más esfuerzo busca más tiempo menos apuestas
1 a 10: más esfuerzo busca más tiempo menos apuestas
Ca&lcular
Buscar un sistema con 7 a 42 números y como máximo 100000 apuestas
&Detener
Terminar la búsqueda; queda el mejor sistema válido
&Apuestas:

Cota inferior:
Todo sistema con esta garantía necesita al menos tantas apuestas
Precio:
1.50 por apuesta, un sorteo, sin número de la suerte ni Joker
Carpe&ta:

Aquí se guardan los archivos System-1.hlt, System-2.hlt, ...
Aquí se guardan los archivos System-1.hlt, System-2.hlt, ...
...
Elegir una carpeta
Escrito:

Apl&icar
Escribir las apuestas en las apuestas libres y guardarlas en archivos de 14 apuestas
Ce&rrar
Cerrar la ventana; una búsqueda en curso se termina
Acerca de Kugelorakel

Kugelorakel

Versión:

Software libre bajo la GNU General Public License, versión 3 o posterior (GPL-3.0-or-later), sin ninguna garantía.

Los sorteos de un primer inicio (del 12.01.2013 al 04.12.2019) son los resultados públicos del repositorio retowyss/swisslos-r-griddb en GitHub (archivo data/swisslos_numbers.csv).

Carpeta del &programa (Home):

&Archivo de configuración:

&Cerrar

