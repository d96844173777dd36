po prostu losowo
użyj najrzadziej losowanej szczęśliwej liczby
użyj najdłużej zaległej szczęśliwej liczby
