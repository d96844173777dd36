po prostu losowo
numer Jokera nigdy nie padł
ostatnie 5 cyfr nigdy nie padło
ostatnie 4 cyfry nigdy nie padły
ostatnie 3 cyfry nigdy nie padły
