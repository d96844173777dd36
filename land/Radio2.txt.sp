elegir simplemente al azar
número Joker nunca sorteado
últimas 5 cifras nunca sorteadas
últimas 4 cifras nunca sorteadas
últimas 3 cifras nunca sorteadas
