Brandlofs Kugelorakel  6 z 42 Szwajcaria

Zakłady


Pokaż poprzednie losowanie

Pokaż następne losowanie

Pobierz nowe losowania z serwera
Replay
Kliknij tutaj, aby wpisać swój numer Replay
Losowania sobotnie

Losowania środowe


Usuń wszystkie zakłady

Zapisz zakłady (Ctrl+S)

Wczytaj zakłady z pliku (Ctrl+O)
Szukaj w bazie
Tutaj możesz sprawdzić, czy ten zakład był już kiedyś wylosowany
Tekst
Otwórz zakłady jako tekst (Tipp.txt) do wydruku lub skopiowania
Drukuj kupon
Jeśli masz już kupon, możesz tu wydrukować na nim zakłady lub wysłać je online (Ctrl+P)
Wyślij za&kłady
Tutaj możesz wysłać zakłady online
Liczba typów do obliczenia (od 2 do 14)
Liczba typów do obliczenia (od 2 do 14)
Obli&cz zakłady
Oblicza ustawioną liczbę zakładów z wybranymi parametrami
Liczba startowa
Tutaj możesz trochę pomóc losowi i wygenerować naprawdę swoje zakłady
Rozkład

System…
Oblicz system z gwarancją na więcej niż sześciu liczbach
Trafienia

Suma

Zakład 1
Jeśli etykieta jest czerwona, ten zakład nie jest przeliczany!
…
Kliknij tutaj, aby zmienić zakład 1 w wyborze liczb lub wypełnić go losowo
Zakład 2
Jeśli etykieta jest czerwona, ten zakład nie jest przeliczany!
…
Kliknij tutaj, aby zmienić zakład 2 w wyborze liczb lub wypełnić go losowo
Zakład 3
Jeśli etykieta jest czerwona, ten zakład nie jest przeliczany!
…
Kliknij tutaj, aby zmienić zakład 3 w wyborze liczb lub wypełnić go losowo
Zakład 4
Jeśli etykieta jest czerwona, ten zakład nie jest przeliczany!
…
Kliknij tutaj, aby zmienić zakład 4 w wyborze liczb lub wypełnić go losowo
Zakład 5
Jeśli etykieta jest czerwona, ten zakład nie jest przeliczany!
…
Kliknij tutaj, aby zmienić zakład 5 w wyborze liczb lub wypełnić go losowo
Zakład 6
Jeśli etykieta jest czerwona, ten zakład nie jest przeliczany!
…
Kliknij tutaj, aby zmienić zakład 6 w wyborze liczb lub wypełnić go losowo
Zakład 7
Jeśli etykieta jest czerwona, ten zakład nie jest przeliczany!
…
Kliknij tutaj, aby zmienić zakład 7 w wyborze liczb lub wypełnić go losowo
Zakład 8
Jeśli etykieta jest czerwona, ten zakład nie jest przeliczany!
…
Kliknij tutaj, aby zmienić zakład 8 w wyborze liczb lub wypełnić go losowo
Zakład 9
Jeśli etykieta jest czerwona, ten zakład nie jest przeliczany!
…
Kliknij tutaj, aby zmienić zakład 9 w wyborze liczb lub wypełnić go losowo
Zakład 10
Jeśli etykieta jest czerwona, ten zakład nie jest przeliczany!
…
Kliknij tutaj, aby zmienić zakład 10 w wyborze liczb lub wypełnić go losowo
Zakład 11
Jeśli etykieta jest czerwona, ten zakład nie jest przeliczany!
…
Kliknij tutaj, aby zmienić zakład 11 w wyborze liczb lub wypełnić go losowo
Zakład 12
Jeśli etykieta jest czerwona, ten zakład nie jest przeliczany!
…
Kliknij tutaj, aby zmienić zakład 12 w wyborze liczb lub wypełnić go losowo
Zakład 13
Jeśli etykieta jest czerwona, ten zakład nie jest przeliczany!
…
Kliknij tutaj, aby zmienić zakład 13 w wyborze liczb lub wypełnić go losowo
Zakład 14
Jeśli etykieta jest czerwona, ten zakład nie jest przeliczany!
…
Kliknij tutaj, aby zmienić zakład 14 w wyborze liczb lub wypełnić go losowo
Obliczenia

Statystyka

Preferuj liczby według statystyki

Preferuj liczby losowane najczęściej
Preferuj pierwsze X% najczęściej losowanych liczb
Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
Pierwsze X procent otrzymuje wyższe prawdopodobieństwo

Rozkład wylosowanych liczb
Preferuj liczby losowane najrzadziej
Preferuj pierwsze X% najrzadziej losowanych liczb
Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
Liczby najdłużej zaległe
Preferuj pierwsze X% liczb najdłużej zaległych
Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
Pierwsze X procent otrzymuje wyższe prawdopodobieństwo

Tworzy wykres zaległych liczb
Preferuj liczby często tworzące pary

najrzadsze


Utwórz wykres par liczb
Preferuj liczby często tworzące trójki

najrzadsze


Utwórz wykres trójek liczb
Preferuj liczby często tworzące czwórki

najrzadsze


Utwórz wykres czwórek liczb
Preferuj sąsiadów liczb z ostatniego losowania

Na stronie „Ogólne” możesz ustawić, że do obliczeń będą brane tylko te liczby

Obliczenia używają za każdym razem pierwszych x% (np. do 30% maksimum).

Dla wyższych wygranych niektóre liczby można „osłabić”

Unikaj liczb 1-12 (miesiące, często typowane przez grających daty) 

Zmniejsz wagę liczb 1-31 (daty)  -  rzadziej trafią do zakładów

Optymalizacja

Optymalizacja zakładów na kuponie względem siebie 

Najwyżej wspólnych liczb z innymi zakładami

Najmniej wspólnych liczb z innymi zakładami

Stosuj min./maks. do każdej pary zakładów

Optymalizacja zakładów według minionych losowań

Zakład nie pokrywa się z żadnym losowaniem z bazy w 
Zakład nie może mieć X trafień w żadnym losowaniu z bazy, licząc od daty początkowej na stronie Wykres
Ustaw 5 lub 6, jeśli używasz całej bazy
Ustaw 5 lub 6, jeśli używasz całej bazy
liczbach

Zakład nie daje 

Ustaw 4 lub 5, jeśli wybierasz bardzo dużo losowań
Ustaw 4 lub 5, jeśli wybierasz bardzo dużo losowań
trafień w ostatnich

Tutaj możesz dodatkowo wykluczyć 3 lub 4 trafienia w ostatnich losowaniach
Tutaj możesz dodatkowo wykluczyć 3 lub 4 trafienia w ostatnich losowaniach
losowaniach

Zakład nie daje

Ustaw 4 lub 5, jeśli wybierasz bardzo dużo losowań
Ustaw 4 lub 5, jeśli wybierasz bardzo dużo losowań
trafień w ostatnich

Tutaj możesz dodatkowo wykluczyć 3 lub 4 trafienia w ostatnich losowaniach
Tutaj możesz dodatkowo wykluczyć 3 lub 4 trafienia w ostatnich losowaniach
losowaniach

Najwyżej dozwolonych liczb z ostatniego losowania 
Liczby wspólne z wcześniejszym losowaniem
Najwyżej dozwolonych liczb z przedostatniego losowania 
Liczby wspólne z wcześniejszym losowaniem
Najwyżej dozwolonych liczb z trzeciego od końca losowania 
Liczby wspólne z wcześniejszym losowaniem
Liczyć liczbę dodatkową jako trafienie 

Matematyka

Te warunki dotyczą każdego zakładu

Dozwolona suma od                  do                     w zakładzie

Dozwolona suma od

do

w zakładzie

Suma

Ograniczenie sumy wyklucza zakłady typu 1-2-3-4-5-6 lub 39-41-43-46-47-49

Dla wyższych wygranych wybierz sumy powyżej 130 (grający daty).

Rozkład sum minionych losowań pokazuje wykres pod Suma  

Najmniej liczb pierwszych w zakładzie


Wykres liczb pierwszych w losowaniu
Najmniej liczb parzystych w zakładzie


Wykres liczb parzystych w losowaniu
Najmniej liczb nieparzystych w zakładzie


Wykres liczb nieparzystych w losowaniu
Wymuś jedną parę w zakładzie

Pary
Utwórz wykres par liczb
Pary powstają zwykle same, ale tutaj możesz je wymusić.

Bez trójek, czwórek ...

Trójki
Utwórz wykres trójek liczb
Czwórki
Utwórz wykres czwórek liczb
Trójki, 

czwórki ... (3-4-5  lub 28-29-30-31) są dość rzadkie i można je tu wykluczyć

Szczęśliwa liczba

Jeśli grasz ze szczęśliwą liczbą, możesz ją tu też wygenerować

Generuj też szczęśliwe liczby
Każdy obliczony zakład otrzymuje szczęśliwą liczbę wybraną jak poniżej
Opcja szczęśliwej liczby

Plus+

Plus+ zaległe
Jak długo każda szczęśliwa liczba nie padła
Opcje numeru Jokera - tylko przy grze online

Opcja Joker

Ogólne

Ogólne opcje obliczeń

Używaj tylko preferowanych liczb!

Pokaż / edytuj listę liczb

Maks. prób obliczeń

tys.

Jeśli przy Twoich ustawieniach nie udało się obliczyć wszystkich zakładów, zwiększ liczbę prób. 

Możliwe zakłady
Liczy zakłady 6 z 42, które przy tych ustawieniach można obliczyć jako pierwszy
Wykres


Rozkład wylosowanych liczb
Suma

Zaległe

Plus+

Plus+ zaległe
Jak długo każda szczęśliwa liczba nie padła
Pary

Trójki

Czwórki

Baza danych


Sprawdź zakłady w losowaniu z wybranej daty
Wprowadź

Usuń
Usuń wyświetlane losowanie
Analiza historyczna parametrów od daty wybranej powyżej
Obliczenie i wynik od daty wybranej powyżej
Przelicz tylko, gdy trafiono 3

Analiza historyczna od daty wybranej powyżej
Obliczenie i wynik od daty wybranej powyżej
Analizy

Szukaj par
Utwórz wykres par liczb
Szukaj trójek
Utwórz wykres trójek liczb
Szukaj czwórek
Utwórz wykres czwórek liczb
Zaległe
Tworzy wykres zaległych liczb
Zaległe szczęśliwe liczby

Liczby pierwsze w losowaniu

Nieparzyste w losowaniu

Parzyste w losowaniu

Aktualizuj &bazę

Zatrzymaj pobieranie
Zatrzymaj pobieranie
Importuj losowania…
Przejmij losowania z pliku lub ze skopiowanego tekstu strony z wynikami
Eksportuj losowania…
Zapisz wszystkie zapisane losowania jako plik CSV
Joker


Pokaż poprzednie losowanie

Pokaż następne losowanie


1xxxxx

x1xxxx

xx1xxx

xxx1xx

xxxx1x

xxxxx1

123456

Opcje internetowe

Serwer proxy

Host proxy:

Port proxy:

Serwer:

Opłata manipulacyjna

Za jedno losowanie:

Za losowanie sob. i śr.:

Gram tylko w soboty (sobota domyślnie przy wysyłaniu)

Linki

https://www.swisslos.ch/

https://www.kugelorakel.ch/

&Aktualizuj

&Oblicz

&System…
Oblicz system z gwarancją na więcej niż sześciu liczbach
&Wyślij

Sprache/Language/Langue

Niemiecki

Francuski

Włoski

Angielski

Hiszpański

Turecki

Rosyjski

Polski

Czeski

Niderlandzki

Eksport

&Zamknij
Zamyka program (Ctrl+Q)
&Pomoc

&Instrukcja obsługi
Otwiera instrukcję obsługi programu (F1)
&O programie Kugelorakel
Wersja, licencja i foldery programu
Ustawienia wydruku kuponu

Sobota

Środa

Joker 1


Utwórz nowy numer Jokera, który jeszcze nie padł

Sprawdź, czy ten numer Jokera już padł
Joker 2


Utwórz nowy numer Jokera, który jeszcze nie padł

Sprawdź, czy ten numer Jokera już padł
Joker 3


Utwórz nowy numer Jokera, który jeszcze nie padł

Sprawdź, czy ten numer Jokera już padł
Pokaż kupon do wydruku próbnego

Kupon:

Papier:

Góra:

Lewo:

Koszt:

Online

OK

Anuluj

Wprowadź liczby losowania

D:

S:

Replay:

Joker:

&OK

&Anuluj

Liczby do obliczeń


Zapisz listę

Wczytaj listę
&Losuj

OK

L&icz

Anuluj

Wydruk kuponu

Zapisz jako PDF
Zapisz jako PDF (Ctrl+S)
Wybierz skrypt przekazujący liczby

Plik skryptu Brandlof

...
Wyszukaj szablon skryptu
Parametry 

ZAHL1

ZAHL2

TEXT1

TEXT2

OK

Anuluj

Importuj losowania

&Otwórz plik…
Wybierz tabelę lub plik tekstowy z losowaniami
Ze &schowka
Przejmij skopiowany tekst strony z wynikami lub tabeli
Rozpoznana forma:

Nowe:

Już zapisane:

Różne:

Nieczytelne:

&Zastąp różniące się losowania
Losowanie różniące się od zapisanego z tego samego dnia zastępuje je
System

Z ostatniego &obliczenia
Zaznacz liczby puli ostatniego obliczenia
Z &zakładów
Zaznacz liczby z zakładów
&Żadne
Usuń wszystkie zaznaczenia
Wybrane liczby:

&Gwarancja:

Co najmniej jeden zakład ma na pewno tyle trafień
Co najmniej jeden zakład ma na pewno tyle trafień
trafień, &jeśli

Tyle wybranych liczb zostanie wylosowanych
Tyle wybranych liczb zostanie wylosowanych
wybranych padnie

&Wysiłek:

1 do 10: większy wysiłek dłużej szuka mniejszej liczby zakładów
1 do 10: większy wysiłek dłużej szuka mniejszej liczby zakładów
O&blicz
Szukaj systemu z 7 do 42 liczb i najwyżej 100000 zakładów
Za&trzymaj
Zakończ szukanie; zostaje najlepszy poprawny system
Zakła&dy:

Dolna granica:
Każdy system z tą gwarancją potrzebuje co najmniej tylu zakładów
Cena:
1.50 za zakład, jedno losowanie, bez liczby szczęśliwej i Jokera
&Folder:

Tutaj zapisywane są pliki System-1.hlt, System-2.hlt, ...
Tutaj zapisywane są pliki System-1.hlt, System-2.hlt, ...
...
Wybierz folder
Zapisano:

Za&stosuj
Wpisz zakłady do wolnych wierszy i zapisz je w plikach po 14 zakładów
Za&mknij
Zamknij okno; trwające szukanie zostanie zakończone
O programie Kugelorakel

Kugelorakel

Wersja:

Wolne oprogramowanie na licencji GNU General Public License w wersji 3 lub późniejszej (GPL-3.0-or-later), bez jakiejkolwiek gwarancji.

Losowania pierwszego uruchomienia (od 12.01.2013 do 04.12.2019) to publiczne wyniki z repozytorium retowyss/swisslos-r-griddb w serwisie GitHub (plik data/swisslos_numbers.csv).

Folder &programu (Home):

Plik &ustawień:

&Zamknij

