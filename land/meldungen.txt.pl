Rozkład wylosowanych liczb
losowań
Średnia suma
Częstość szczęśliwych liczb
Próg trafień
Od ilu trafień wyszukiwanie ma się zatrzymać?
W losowaniu z dnia 
 znaleziono trafienia. Szukać dalej?
Znaleziono trafienia
Par
znaleziono
Trójek
Replay
Rozkład sum
Średnia
Czwórek
Zatrzymaj obliczenia
Obliczanie: 
pary
trójki
czwórki
zaległe liczby
sąsiednie liczby
Lista liczb jest gotowa
Zakład
Nie udało się obliczyć wszystkich zakładów
Obliczenia zakończone

Zaległe liczby: losowania od ostatniego wystąpienia
Rozkład zakładów
Ziarno generatora liczb losowych
Ziarno
Własne ziarno
Analiza parametrów
Analiza parametrów nie powiodła się

Wybór liczb

Zaległe szczęśliwe liczby
Od ilu trafień analiza ma się zatrzymać?
Trafienia we wcześniejszych losowaniach
Trafienia w następnym losowaniu
Trafienia w drugim następnym losowaniu
Trafienia w trzecim następnym losowaniu
Liczby pierwsze w losowaniu - z
wylosowanych liczb to liczby pierwsze
Liczby nieparzyste w losowaniu - z
wylosowanych liczb jest nieparzystych
Liczby parzyste w losowaniu - z
wylosowanych liczb jest parzystych
Usunąć wszystkie niezablokowane zakłady?
Usuń zakłady


Wpisz swój numer Replay
Analiza została zatrzymana; nie zapisano raportu
Nie można otworzyć: 
Zaimportowano losowania (nowe, zastąpione): 
Nowe losowania: %1, najnowsze z %2
Losowania są aktualne
Zapisano: %1
Wczytano: %1
Losowania dostarczone z programem: %1, %2–%3. Nowsze: „Serwer:” w Opcjach internetowych lub orakel import-csv
Nie można zapisać: 
'%1' nie jest prawidłową liczbą całkowitą
Plik losowań %1 jest właśnie zapisywany przez inny program; spróbuj ponownie później
Plik %1 jest większy niż %2 i nie zostanie wczytany
Waga „%1” liczby %2 nie jest liczbą całkowitą
Przy wadze %1 liczby %2 lista miałaby ponad 100000 pozycji
