elegir simplemente al azar
usar el número de la suerte menos sorteado
usar el número de la suerte más atrasado
