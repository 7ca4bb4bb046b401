<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AuthorTools</name>
    <message numerus="yes">
        <source>%n move</source>
        <translation>
            <numerusform>%n ruch</numerusform>
            <numerusform>%n ruch</numerusform>
            <numerusform>%n ruch</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n ruch</numerusform>
            <numerusform>%n ruchy</numerusform>
            <numerusform>%n ruchów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n position</source>
        <translation>
            <numerusform>%n pozycja</numerusform>
            <numerusform>%n pozycja</numerusform>
            <numerusform>%n pozycja</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n positions</source>
        <translation>
            <numerusform>%n pozycja</numerusform>
            <numerusform>%n pozycje</numerusform>
            <numerusform>%n pozycji</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (the game loads this line anyway)</source>
        <translation>%1 (gra i tak wczytuje tę linię)</translation>
    </message>
    <message>
        <source>not a game: %1</source>
        <translation>to nie gra: %1</translation>
    </message>
    <message>
        <source>shortest solution %1 (%2)</source>
        <extracomment>Follows &quot;ok, &quot;, which is not translated: a script reads it. %1: &quot;14 moves&quot;, %2: the game&apos;s name.</extracomment>
        <translation>najkrótsze rozwiązanie: %1 (%2)</translation>
    </message>
    <message>
        <source>no solution (%1)</source>
        <translation>brak rozwiązania (%1)</translation>
    </message>
    <message>
        <source>already solved at the start (%1)</source>
        <translation>rozwiązana już na starcie (%1)</translation>
    </message>
    <message>
        <source>same key as line %1: they share best times (%2)</source>
        <translation>ten sam klucz co linia %1: mają wspólne najlepsze czasy (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n game</source>
        <translation>
            <numerusform>%n gra</numerusform>
            <numerusform>%n gra</numerusform>
            <numerusform>%n gra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n gra</numerusform>
            <numerusform>%n gry</numerusform>
            <numerusform>%n gier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n solvable</source>
        <translation>
            <numerusform>%n rozwiązywalna</numerusform>
            <numerusform>%n rozwiązywalne</numerusform>
            <numerusform>%n rozwiązywalnych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without solution</source>
        <translation>
            <numerusform>%n bez rozwiązania</numerusform>
            <numerusform>%n bez rozwiązania</numerusform>
            <numerusform>%n bez rozwiązania</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a game</source>
        <translation>
            <numerusform>%n niebędąca grą</numerusform>
            <numerusform>%n niebędąca grą</numerusform>
            <numerusform>%n niebędąca grą</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not games</source>
        <translation>
            <numerusform>%n niebędąca grą</numerusform>
            <numerusform>%n niebędące grami</numerusform>
            <numerusform>%n niebędących grami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already solved at the start</source>
        <translation>
            <numerusform>%n rozwiązana już na starcie</numerusform>
            <numerusform>%n rozwiązane już na starcie</numerusform>
            <numerusform>%n rozwiązanych już na starcie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n key of an earlier line</source>
        <translation>
            <numerusform>%n klucz z wcześniejszej linii</numerusform>
            <numerusform>%n klucz z wcześniejszej linii</numerusform>
            <numerusform>%n klucz z wcześniejszej linii</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys of an earlier line</source>
        <translation>
            <numerusform>%n klucz z wcześniejszej linii</numerusform>
            <numerusform>%n klucze z wcześniejszych linii</numerusform>
            <numerusform>%n kluczy z wcześniejszych linii</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file without a line</source>
        <translation>
            <numerusform>%n plik bez linii</numerusform>
            <numerusform>%n plik bez linii</numerusform>
            <numerusform>%n plik bez linii</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files without a line</source>
        <translation>
            <numerusform>%n plik bez linii</numerusform>
            <numerusform>%n pliki bez linii</numerusform>
            <numerusform>%n plików bez linii</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file not read</source>
        <translation>
            <numerusform>%n plik niewczytany</numerusform>
            <numerusform>%n plik niewczytany</numerusform>
            <numerusform>%n plik niewczytany</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not read</source>
        <translation>
            <numerusform>%n plik niewczytany</numerusform>
            <numerusform>%n pliki niewczytane</numerusform>
            <numerusform>%n plików niewczytanych</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Load would say &quot;Bad file!&quot;)</source>
        <translation>%1 (Wczytaj zgłosiłoby „Nieprawidłowy plik!”)</translation>
    </message>
    <message>
        <source>stops here: %1</source>
        <translation>tu się kończy: %1</translation>
    </message>
    <message>
        <source>--check needs at least one game file</source>
        <translation>--check potrzebuje co najmniej jednego pliku z grami</translation>
    </message>
    <message>
        <source>--solve needs a game line</source>
        <translation>--solve potrzebuje wiersza gry</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>uwaga: %1</translation>
    </message>
    <message>
        <source>%1 searched</source>
        <translation>przeszukano: %1</translation>
    </message>
    <message>
        <source>%1, %2 searched</source>
        <translation>%1, przeszukano: %2</translation>
    </message>
    <message>
        <source>the size of --generate must be 3, 5 or 7, not &apos;%1&apos;</source>
        <translation>rozmiar w --generate musi wynosić 3, 5 lub 7, a nie „%1”</translation>
    </message>
    <message>
        <source>the count of --generate must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>liczba w --generate musi być liczbą całkowitą od 1 do %1, a nie „%2”</translation>
    </message>
    <message>
        <source>--min-moves must be a whole number of at least 1, not &apos;%1&apos;</source>
        <translation>--min-moves musi być liczbą całkowitą nie mniejszą niż 1, a nie „%1”</translation>
    </message>
    <message>
        <source>no %1 game is known to need more than %2 moves (the longest found by searching), so --min-moves %3 cannot be met</source>
        <translation>nie jest znana żadna gra %1 wymagająca więcej niż %2 ruchów (najdłuższa znaleziona przez przeszukanie), więc --min-moves %3 jest nieosiągalne</translation>
    </message>
    <message>
        <source>--seed must be a whole number from 0 to %1, not &apos;%2&apos;</source>
        <translation>--seed musi być liczbą całkowitą od 0 do %1, a nie „%2”</translation>
    </message>
    <message>
        <source>--seed %1 makes these lines again</source>
        <translation>--seed %1 wygeneruje te same wiersze ponownie</translation>
    </message>
    <message>
        <source>gave up after %1 seconds without a new line, with %2 of %3 written: %4 boards reach --min-moves %5 too rarely, or there are not that many distinct games</source>
        <translation>przerwano po %1 s bez nowego wiersza, zapisano %2 z %3: plansze %4 zbyt rzadko osiągają --min-moves %5 albo nie ma aż tylu różnych gier</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>Red ball row %1, column %2; its slot row %3, column %4.</source>
        <translation>Czerwona kula: wiersz %1, kolumna %2; jej dołek: wiersz %3, kolumna %4.</translation>
    </message>
    <message>
        <source>Red ball in its slot.</source>
        <translation>Czerwona kula w swoim dołku.</translation>
    </message>
    <message>
        <source>Green ball row %1, column %2; its slot row %3, column %4.</source>
        <translation>Zielona kula: wiersz %1, kolumna %2; jej dołek: wiersz %3, kolumna %4.</translation>
    </message>
    <message>
        <source>Green ball in its slot.</source>
        <translation>Zielona kula w swoim dołku.</translation>
    </message>
    <message>
        <source>Blue ball row %1, column %2; its slot row %3, column %4.</source>
        <translation>Niebieska kula: wiersz %1, kolumna %2; jej dołek: wiersz %3, kolumna %4.</translation>
    </message>
    <message>
        <source>Blue ball in its slot.</source>
        <translation>Niebieska kula w swoim dołku.</translation>
    </message>
    <message>
        <source>Hint: tilt up.</source>
        <translation>Podpowiedź: przechyl w górę.</translation>
    </message>
    <message>
        <source>Hint: tilt down.</source>
        <translation>Podpowiedź: przechyl w dół.</translation>
    </message>
    <message>
        <source>Hint: tilt left.</source>
        <translation>Podpowiedź: przechyl w lewo.</translation>
    </message>
    <message>
        <source>Hint: tilt right.</source>
        <translation>Podpowiedź: przechyl w prawo.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Board %1 by %1.</source>
        <translation>Plansza %1 na %1.</translation>
    </message>
    <message>
        <source>%1, %2 by %2.</source>
        <translation>%1, %2 na %2.</translation>
    </message>
    <message>
        <source>Paused: the board is hidden.</source>
        <translation>Pauza: plansza jest ukryta.</translation>
    </message>
    <message>
        <source>Solved: the clock has stopped.</source>
        <translation>Rozwiązane: zegar się zatrzymał.</translation>
    </message>
    <message>
        <source>Time %1. Moves: %2.</source>
        <translation>Czas %1. Ruchy: %2.</translation>
    </message>
    <message>
        <source>Your last play is back, its clock paused: press P or a move key to play on.</source>
        <translation>Twoja ostatnia gra wróciła, jej zegar stoi: naciśnij P lub klawisz kierunku, aby grać dalej.</translation>
    </message>
</context>
<context>
    <name>CGameApp</name>
    <message>
        <source>Tevrin cannot draw its board: %1</source>
        <translation>Tevrin nie może narysować planszy: %1</translation>
    </message>
    <message>
        <source>New here? Help &gt; How to play (F1)</source>
        <translation>Pierwszy raz? Pomoc &gt; Jak grać (F1)</translation>
    </message>
</context>
<context>
    <name>CHowToPlayDlg</name>
    <message>
        <source>Arrow keys</source>
        <translation>Klawisze strzałek</translation>
    </message>
    <message>
        <source>tilt the board up, down, left or right</source>
        <translation>przechylenie planszy w górę, w dół, w lewo lub w prawo</translation>
    </message>
    <message>
        <source>A click on the board</source>
        <translation>Kliknięcie planszy</translation>
    </message>
    <message>
        <source>tilts toward the side clicked: the diagonals cut the board into four triangles. The click that brings the window to the front only does that.</source>
        <translation>przechylenie w stronę klikniętej krawędzi: przekątne dzielą planszę na cztery trójkąty. Kliknięcie, które wysuwa okno na wierzch, robi tylko to.</translation>
    </message>
    <message>
        <source>undo the last move; after Restart, the whole play before it</source>
        <translation>cofnięcie ostatniego ruchu; po „Od nowa” – całej wcześniejszej rozgrywki</translation>
    </message>
    <message>
        <source>redo what Undo took back</source>
        <translation>ponowienie tego, co cofnęło „Cofnij”</translation>
    </message>
    <message>
        <source>restart the game</source>
        <translation>rozpoczęcie gry od nowa</translation>
    </message>
    <message>
        <source>a hint: an arrow shows which way to tilt next</source>
        <translation>podpowiedź: strzałka pokazuje, w którą stronę przechylić teraz</translation>
    </message>
    <message>
        <source>pause; P again or an arrow key goes on</source>
        <translation>pauza; ponowne P lub klawisz strzałki wznawia grę</translation>
    </message>
    <message>
        <source>the next game, once the list offers it</source>
        <translation>następna gra, gdy tylko lista ją udostępni</translation>
    </message>
    <message>
        <source>choose a game from the thumbnails</source>
        <translation>wybór gry spośród miniatur</translation>
    </message>
    <message>
        <source>load a game file</source>
        <translation>wczytanie pliku z grami</translation>
    </message>
    <message>
        <source>copy the game as a game line, play the game line pasted</source>
        <translation>skopiowanie gry jako wiersza gry, zagranie wklejonego wiersza gry</translation>
    </message>
    <message>
        <source>marks: a letter on each ball and slot</source>
        <translation>oznaczenia: litera na każdej kuli i każdym dołku</translation>
    </message>
    <message>
        <source>this page</source>
        <translation>ta strona</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>wyjście z gry</translation>
    </message>
    <message>
        <source>How to play Tevrin</source>
        <translation>Jak grać w Tevrin</translation>
    </message>
    <message>
        <source>The goal.</source>
        <translation>Cel gry.</translation>
    </message>
    <message>
        <source>The board holds three balls, red, green and blue, and three slots of the same colours. Bring each ball into the slot of its own colour.</source>
        <translation>Na planszy leżą trzy kule, czerwona, zielona i niebieska, oraz trzy dołki w tych samych kolorach. Doprowadź każdą kulę do dołka w jej kolorze.</translation>
    </message>
    <message>
        <source>The moves.</source>
        <translation>Ruchy.</translation>
    </message>
    <message>
        <source>Tilt the board and every ball rolls one cell that way at once. A ball stays where a wall stands in front of it, or where the ball in front of it has itself stopped; a row of balls moves as a whole when its front ball can move.</source>
        <translation>Przechyl planszę, a wszystkie kule przetoczą się naraz o jedno pole w tę stronę. Kula zostaje na miejscu, gdy przed nią stoi ściana albo gdy kula przed nią sama się zatrzymała; rząd kul przesuwa się w całości, gdy może ruszyć jego pierwsza kula.</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Klawisze i mysz</translation>
    </message>
    <message>
        <source>The clock and the best times</source>
        <translation>Zegar i najlepsze czasy</translation>
    </message>
    <message>
        <source>The clock at the bottom right runs from the start of a game until you win; paused spans do not count. The three best times of every game are kept with the players&apos; names: a time among them asks for your name. A game won with Hint or Solve is won, but its time is not recorded. The status bar counts your moves against a shortest solution.</source>
        <translation>Zegar w prawym dolnym rogu chodzi od początku gry aż do wygranej; przerwy się nie liczą. Trzy najlepsze czasy każdej gry są zapisywane razem z imionami graczy: gdy twój czas znajdzie się wśród nich, gra zapyta o twoje imię. Gra wygrana z Podpowiedzią lub Rozwiąż jest wygrana, ale jej czas nie zostaje zapisany. Pasek stanu porównuje twoje ruchy z najkrótszym rozwiązaniem.</translation>
    </message>
    <message>
        <source>Game &gt; New offers every game up to the first one you have not solved yet; a game that cannot be solved is marked and never holds the list back.</source>
        <translation>Gra &gt; Nowa udostępnia wszystkie gry aż do pierwszej jeszcze nierozwiązanej; gra, której nie da się rozwiązać, zostaje oznaczona i nigdy nie wstrzymuje listy.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>X-flip mirrors the game top to bottom, Y-flip left to right, Rotate turns it a quarter turn, with every move you made. Color and Black &amp; white switch between coloured balls and grey ones; Marks (M) puts a letter R, G or B on each ball and in each slot, for anyone who tells the colours apart badly. Both choices are kept.</source>
        <extracomment>R, G and B are the letters the game draws on the balls and slots in every language.</extracomment>
        <translation>Odbicie poziome odwraca grę z góry na dół, Odbicie pionowe z lewej na prawą, a Obróć obraca ją o ćwierć obrotu, razem ze wszystkimi wykonanymi ruchami. Kolor i Czarno-białe przełączają między kolorowymi a szarymi kulami; Oznaczenia (M) umieszczają literę R, G lub B (od angielskich nazw: czerwona, zielona, niebieska) na każdej kuli i w każdym dołku, dla osób, które słabo rozróżniają kolory. Oba wybory są zapamiętywane.</translation>
    </message>
    <message>
        <source>Where the records are kept</source>
        <translation>Gdzie są zapisywane rekordy</translation>
    </message>
    <message>
        <source>In the file %1. Deleting it forgets every record.</source>
        <extracomment>%1 is the profile&apos;s path, the same in every language.</extracomment>
        <translation>W pliku %1. Usunięcie go kasuje wszystkie rekordy.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>full screen; F11 again leaves it</source>
        <translation>pełny ekran; ponowne F11 go opuszcza</translation>
    </message>
    <message>
        <source>Smooth motion draws every move at the screen&apos;s pace; Move speed makes it Fast or Instant. A key pressed while the balls still roll is played as soon as they stop. The window, Select game and this page can be made larger; the window and Select game open again at the size you gave them. Minimised, the game pauses.</source>
        <translation>Płynny ruch rysuje każdy ruch w tempie ekranu; Tempo ruchu sprawia, że jest szybki albo natychmiastowy. Klawisz naciśnięty, gdy kule jeszcze się toczą, zostaje zagrany, gdy tylko się zatrzymają. Okno, „Wybierz grę” i tę stronę można powiększyć; okno i „Wybierz grę” otwierają się ponownie w rozmiarze, jaki im nadano. Po zminimalizowaniu gra się zatrzymuje.</translation>
    </message>
    <message>
        <source>statistics of this game, this list and every game</source>
        <translation>statystyki tej gry, tej listy i wszystkich gier</translation>
    </message>
</context>
<context>
    <name>CLevelSetsDlg</name>
    <message>
        <source>by %1</source>
        <extracomment>Under a level set&apos;s title: who made it.</extracomment>
        <translation>autor: %1</translation>
    </message>
    <message>
        <source>mixed sizes</source>
        <extracomment>The board size of a level set whose games are not all of one size.</extracomment>
        <translation>różne rozmiary</translation>
    </message>
    <message>
        <source>%L1 of %L2 solved, %L3 optimal</source>
        <extracomment>%1 games of the set solved, of %2 games; %3 of them in the fewest possible moves.</extracomment>
        <translation>rozwiązane: %L1 z %L2, optymalne: %L3</translation>
    </message>
    <message>
        <source>%L1 of %L2 solved</source>
        <extracomment>%1 games of the set solved, of %2 games.</extracomment>
        <translation>rozwiązane: %L1 z %L2</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Wczytywanie…</translation>
    </message>
    <message>
        <source>%1, reading</source>
        <extracomment>A screen reader&apos;s words for a level set whose figures are still being read.</extracomment>
        <translation>%1, wczytywanie</translation>
    </message>
    <message>
        <source>Cannot be chosen: %1</source>
        <extracomment>Instead of a level set&apos;s progress: why it cannot be chosen (&quot;no game in it&quot;).</extracomment>
        <translation>Nie można wybrać: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A screen reader&apos;s words for a level set that cannot be chosen: %1 its title, %2 why.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The same with %2 its author (&quot;by Ann Smith&quot;) and %3 why.
----------
A screen reader&apos;s words for a level set: %1 its title, %2 its board size (&quot;5 × 5&quot;), %3 the player&apos;s progress (&quot;12 of 30 solved&quot;).</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>The same with %2 its author (&quot;by Ann Smith&quot;), %3 its board size, %4 the progress.</extracomment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>Level sets</source>
        <translation>Zestawy poziomów</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CNewRandomGameDlg</name>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1: %2 to %3 moves</source>
        <extracomment>A difficulty and its range of shortest-solution lengths: &quot;Easy: 4 to 8 moves&quot;.</extracomment>
        <translation>%1: od %2 do %3 ruchów</translation>
    </message>
</context>
<context>
    <name>CSelectGameDlg</name>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>%1, no solution</source>
        <translation>%1, brak rozwiązania</translation>
    </message>
    <message>
        <source>%1, no best time</source>
        <translation>%1, jeszcze bez najlepszego czasu</translation>
    </message>
    <message>
        <source>%1, best time %2, %3</source>
        <translation>%1, najlepszy czas %2, %3</translation>
    </message>
    <message>
        <source>%1 — %L2 of %L3 solved, %L4 optimal</source>
        <extracomment>Select game&apos;s caption. %1 is the dialog&apos;s title (&quot;Select game&quot;), %2 the games solved, %3 the games in the list, %4 the games solved in the fewest possible moves.</extracomment>
        <translation>%1 — rozwiązane: %L2 z %L3, optymalne: %L4</translation>
    </message>
    <message>
        <source>%1, solved in the fewest moves, best time %2, %3, fewest moves %4</source>
        <translation>%1, rozwiązana najmniejszą liczbą ruchów, najlepszy czas %2, %3, najmniej ruchów: %4</translation>
    </message>
    <message>
        <source>%1, solved, best time %2, %3, fewest moves %4</source>
        <translation>%1, rozwiązana, najlepszy czas %2, %3, najmniej ruchów: %4</translation>
    </message>
</context>
<context>
    <name>CStatisticsDlg</name>
    <message>
        <source>This game</source>
        <translation>Ta gra</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Najlepsze czasy</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Najmniej ruchów</translation>
    </message>
    <message>
        <source>Plays begun</source>
        <translation>Rozpoczęte rozgrywki</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Won with help</source>
        <translation>Wygrane z pomocą</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Czas gry</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optymalne</translation>
    </message>
    <message>
        <source>No solution known</source>
        <translation>Nie znamy rozwiązania</translation>
    </message>
    <message numerus="yes">
        <source>Shortest solution: %n move</source>
        <translation>
            <numerusform>Najkrótsze rozwiązanie: %n ruch</numerusform>
            <numerusform>Najkrótsze rozwiązanie: %n ruch</numerusform>
            <numerusform>Najkrótsze rozwiązanie: %n ruch</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shortest solution: %n moves</source>
        <translation>
            <numerusform>Najkrótsze rozwiązanie: %n ruch</numerusform>
            <numerusform>Najkrótsze rozwiązanie: %n ruchy</numerusform>
            <numerusform>Najkrótsze rozwiązanie: %n ruchów</numerusform>
        </translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Rozwiązane</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Łączny czas</translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dzień</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>The history of wins could not be read: %1</source>
        <extracomment>%1 is why, as the system tells it: &quot;permission denied&quot;.</extracomment>
        <translation>Nie udało się odczytać historii wygranych: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line of the history could not be read.</source>
        <translation>
            <numerusform>Nie udało się odczytać %n wiersza historii.</numerusform>
            <numerusform>Nie udało się odczytać %n wiersza historii.</numerusform>
            <numerusform>Nie udało się odczytać %n wiersza historii.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the history could not be read.</source>
        <translation>
            <numerusform>Nie udało się odczytać %n wiersza historii.</numerusform>
            <numerusform>Nie udało się odczytać %n wierszy historii.</numerusform>
            <numerusform>Nie udało się odczytać %n wierszy historii.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history of wins is very long: only its newest part was read.</source>
        <translation>Historia wygranych jest bardzo długa: odczytano tylko jej najnowszą część.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Ta lista</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Wszystkie gry</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Eksportuj…</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Pliki CSV</translation>
    </message>
    <message>
        <source>The history of wins could not be exported.</source>
        <translation>Nie udało się wyeksportować historii wygranych.</translation>
    </message>
    <message>
        <source>Optimal: no solution is shorter.</source>
        <extracomment>Under the places of the fewest moves, beside the mark of those that are optimal.</extracomment>
        <translation>Optymalnie: żadne rozwiązanie nie jest krótsze.</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Najdłuższa seria wygranych</translation>
    </message>
    <message>
        <source>Daily streak</source>
        <extracomment>The daily games won without help on the days up to today or yesterday.</extracomment>
        <translation>Seria gier dnia</translation>
    </message>
    <message>
        <source>Longest daily streak</source>
        <translation>Najdłuższa seria gier dnia</translation>
    </message>
</context>
<context>
    <name>CWinDlg</name>
    <message>
        <source>%1    %2</source>
        <extracomment>A row of the best times: the time, then the player&apos;s name.</extracomment>
        <translation>%1    %2</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <extracomment>The name of the game won.</extracomment>
        <translation>Gra: %1</translation>
    </message>
    <message>
        <source>Solved with help: the time is not recorded.</source>
        <translation>Rozwiązano z pomocą: czas nie zostanie zapisany.</translation>
    </message>
    <message>
        <source>Your time: %1</source>
        <translation>Twój czas: %1</translation>
    </message>
    <message>
        <source>Best time %1: %2, your time</source>
        <translation>Najlepszy czas %1: %2, twój czas</translation>
    </message>
    <message>
        <source>Best time %1: empty</source>
        <translation>Najlepszy czas %1: wolne miejsce</translation>
    </message>
    <message>
        <source>Best time %1: %2, %3</source>
        <translation>Najlepszy czas %1: %2, %3</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Fewest moves %1: %2, your moves</source>
        <translation>Najmniej ruchów %1: %2, twoje ruchy</translation>
    </message>
    <message>
        <source>Fewest moves %1: empty</source>
        <translation>Najmniej ruchów %1: wolne miejsce</translation>
    </message>
    <message>
        <source>Fewest moves %1: %2, %3</source>
        <translation>Najmniej ruchów %1: %2, %3</translation>
    </message>
    <message>
        <source>Optimal: no solution is shorter.</source>
        <translation>Optymalnie: żadne rozwiązanie nie jest krótsze.</translation>
    </message>
    <message>
        <source>A shortest solution takes one move.</source>
        <translation>Najkrótsze rozwiązanie wymaga jednego ruchu.</translation>
    </message>
    <message numerus="yes">
        <source>A shortest solution takes %n moves.</source>
        <translation>
            <numerusform>Najkrótsze rozwiązanie wymaga %n ruchu.</numerusform>
            <numerusform>Najkrótsze rozwiązanie wymaga %n ruchów.</numerusform>
            <numerusform>Najkrótsze rozwiązanie wymaga %n ruchów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your moves: %1</source>
        <translation>Twoje ruchy: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tilt the maze so that every ball rolls into the slot of its own colour.

Tools for level authors, run without a display:
  tevrin --check FILE... [-j N]
                            check every line of game files as Load reads them
  tevrin --solve LINE       a shortest solution: U D L R, up being row - 1
  tevrin --generate SIZE COUNT [--min-moves M] [--seed S] [-j N]
                            COUNT new solvable game lines of size 3, 5 or 7
--generate: COUNT from 1 to %1; --min-moves by default
%2, at most the longest known:
%3; it gives up after %4 seconds
without a new line.
-j N: the games --check judges side by side, N from 1 to %6; by default one
per CPU the program may run on. --generate takes it but makes its lines one
after another: each board drawn follows from the searches of those before it.
Exit codes: --check 0 when every line is a solvable game with a key of its own,
1 otherwise, 2 when a file cannot be read; --solve 0 solved, 1 no solution,
2 not a game; --generate 0 done, 2 refused or given up.
Any wrong use of the options ends with %5, the tools or not.</source>
        <translation>Przechylaj labirynt tak, by każda kula wtoczyła się do dołka swojego koloru.

Narzędzia dla autorów poziomów, działające bez ekranu:
  tevrin --check PLIK... [-j N]
                            sprawdza każdą linię plików z grami tak jak Wczytaj
  tevrin --solve WIERSZ     najkrótsze rozwiązanie: U D L R, U to wiersz - 1
  tevrin --generate ROZMIAR LICZBA [--min-moves M] [--seed S] [-j N]
                            LICZBA nowych gier z rozwiązaniem, rozmiar 3, 5, 7
--generate: LICZBA od 1 do %1; domyślne --min-moves to
%2, najwyżej najdłuższe znane:
%3; poddaje się po %4 s
bez nowego wiersza.
-j N: gry oceniane przez --check równolegle, N od 1 do %6; domyślnie jedna na
procesor dostępny dla programu. --generate je przyjmuje, ale pisze wiersze
po kolei: każda plansza wynika z wcześniejszych przeszukiwań.
Kody wyjścia: --check 0, gdy każda linia to gra z rozwiązaniem i kluczem,
1 w przeciwnym razie, 2, gdy pliku nie da się odczytać; --solve 0 rozwiązana,
1 brak rozwiązania, 2 to nie gra; --generate 0 gotowe, 2 odmowa lub poddanie.
Każde błędne użycie opcji kończy się kodem %5, także przy narzędziach.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Wyświetla informacje o wersji.</translation>
    </message>
    <message>
        <source>Paint the first frame into &lt;file&gt; (PNG) and exit, without a window or display.</source>
        <translation>Rysuje pierwszą klatkę do &lt;plik&gt; (PNG) i kończy, bez okna i ekranu.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>With --screenshot: the picture a screen of scale &lt;F&gt; shows, 400 x F pixels a side; F from 1 to 4.</source>
        <translation>Z --screenshot: obraz, jaki pokazuje ekran w skali &lt;F&gt;, 400 x F pikseli na bok; F od 1 do 4.</translation>
    </message>
    <message>
        <source>Check the game files named after it, line by line.</source>
        <translation>Sprawdza linia po linii podane dalej pliki z grami.</translation>
    </message>
    <message>
        <source>Print a shortest solution of the game line after it.</source>
        <translation>Wypisuje najkrótsze rozwiązanie podanego dalej wiersza gry.</translation>
    </message>
    <message>
        <source>Write COUNT new game lines of size SIZE (3, 5 or 7).</source>
        <translation>Zapisuje LICZBA nowych wierszy gier rozmiaru ROZMIAR (3, 5 lub 7).</translation>
    </message>
    <message>
        <source>With --generate: the least shortest solution, in moves.</source>
        <translation>Z --generate: najmniejsza długość najkrótszego rozwiązania, w ruchach.</translation>
    </message>
    <message>
        <source>With --generate: the seed; the same seed, the same lines.</source>
        <translation>Z --generate: ziarno; to samo ziarno, te same wiersze.</translation>
    </message>
    <message>
        <source>With --check or --generate: the threads at work, 1 to %1.</source>
        <translation>Z --check lub --generate: liczba wątków, od 1 do %1.</translation>
    </message>
    <message>
        <source>game</source>
        <translation>gra</translation>
    </message>
    <message>
        <source>One game line to play first, e.g. 3001122202122fbe5 Open field; or one game file, whose games become the list (as Game &gt; Load makes it) and whose first game that can be won is played. Anything else is said on standard error and the game starts as usual.</source>
        <extracomment>The example game line is read by a script that checks it can be won: keep it as it is.</extracomment>
        <translation>Wiersz gry do rozegrania najpierw, np. 3001122202122fbe5 Open field; albo plik z grami, których lista zastępuje bieżącą (jak Gra &gt; Wczytaj), a rozgrywana jest pierwsza gra, którą da się wygrać. Wszystko inne trafia na standardowe wyjście błędów, a gra startuje jak zwykle.</translation>
    </message>
    <message>
        <source>[game line... | game file]</source>
        <translation>[wiersz gry... | plik z grami]</translation>
    </message>
    <message>
        <source>-j (--jobs) goes with --check and --generate only</source>
        <translation>-j (--jobs) działa tylko z --check i --generate</translation>
    </message>
    <message>
        <source>--check, --solve and --generate go one at a time</source>
        <translation>--check, --solve i --generate można podać tylko pojedynczo</translation>
    </message>
    <message>
        <source>--screenshot does not go with the tools for level authors</source>
        <translation>--screenshot nie działa z narzędziami dla autorów poziomów</translation>
    </message>
    <message>
        <source>the count of --generate must be a whole number from 1 to %1, not &apos;-%2&apos;</source>
        <translation>liczba w --generate musi być liczbą całkowitą od 1 do %1, a nie „-%2”</translation>
    </message>
    <message>
        <source>--scale does not go with the tools for level authors</source>
        <translation>--scale nie działa z narzędziami dla autorów poziomów</translation>
    </message>
    <message>
        <source>--min-moves and --seed go with --generate only</source>
        <translation>--min-moves i --seed działają tylko z --generate</translation>
    </message>
    <message>
        <source>-j (--jobs) takes a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>-j (--jobs) przyjmuje liczbę całkowitą od 1 do %1, a nie „%2”</translation>
    </message>
    <message>
        <source>--generate takes SIZE and COUNT, e.g. --generate 5 10</source>
        <translation>--generate przyjmuje ROZMIAR i LICZBA, np. --generate 5 10</translation>
    </message>
    <message>
        <source>Tevrin %1
Copyright 2026 Marloq
MIT licence: see /usr/share/doc/tevrin/copyright
</source>
        <translation>Tevrin %1
Copyright 2026 Marloq
Licencja MIT: zobacz /usr/share/doc/tevrin/copyright
</translation>
    </message>
    <message>
        <source>--scale goes with --screenshot only</source>
        <translation>--scale działa tylko z --screenshot</translation>
    </message>
    <message>
        <source>--screenshot needs the name of the PNG file to write</source>
        <translation>--screenshot potrzebuje nazwy pliku PNG do zapisania</translation>
    </message>
    <message>
        <source>--scale takes a number from 1 to 4, such as 2 or 1.5, not &apos;%1&apos;</source>
        <translation>--scale przyjmuje liczbę od 1 do 4, np. 2 lub 1.5, a nie „%1”</translation>
    </message>
    <message>
        <source>needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY is set (tevrin --screenshot FILE works without one)</source>
        <translation>wymaga sesji graficznej, ale nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY (tevrin --screenshot PLIK działa bez niej)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a game file nor a game line; starting as usual</source>
        <translation>„%1” nie jest ani plikiem z grami, ani wierszem gry; gra startuje jak zwykle</translation>
    </message>
</context>
<context>
    <name>DailyGame</name>
    <message>
        <source>Tevrin daily %1 · %2 × %2 · %3 moves · %4</source>
        <extracomment>Shared after a win of the daily game: %1 its date, %2 the board&apos;s side, %3 the moves, %4 the time. &quot;Tevrin&quot; is the game&apos;s name.</extracomment>
        <translation>Tevrin, gra dnia %1 · %2 × %2 · ruchy: %3 · %4</translation>
    </message>
    <message>
        <source>Tevrin daily %1 · %2 × %2 · %3 moves (shortest %4) · %5</source>
        <extracomment>Shared after a win of the daily game: %1 its date, %2 the board&apos;s side, %3 the moves, %4 the fewest moves that solve it, %5 the time. &quot;Tevrin&quot; is the game&apos;s name.</extracomment>
        <translation>Tevrin, gra dnia %1 · %2 × %2 · ruchy: %3 (najmniej: %4) · %5</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>Tevrin v.1.1</source>
        <translation>Tevrin v.1.1</translation>
    </message>
    <message>
        <source>Roll the color balls
into the corresponding slots!</source>
        <translation>Wtocz kolorowe kule
do dołków w ich kolorach!</translation>
    </message>
    <message>
        <source>Please visit the program&apos;s homepage
for the latest updates.</source>
        <translation>Najnowsze wersje znajdziesz
na stronie programu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Best times:</source>
        <translation>Najlepsze czasy:</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Gratulacje!</translation>
    </message>
    <message>
        <source>Select game</source>
        <translation>Wybierz grę</translation>
    </message>
    <message>
        <source>Board size:</source>
        <translation>Rozmiar planszy:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Trudność:</translation>
    </message>
    <message>
        <source>New random game</source>
        <translation>Nowa losowa gra</translation>
    </message>
    <message>
        <source>Fewest moves:</source>
        <translation>Najmniej ruchów:</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1 (DISPLAY is not set)</source>
        <translation>%1 (DISPLAY nie jest ustawione)</translation>
    </message>
    <message>
        <source>%1 (XDG_RUNTIME_DIR is not set)</source>
        <translation>%1 (XDG_RUNTIME_DIR nie jest ustawione)</translation>
    </message>
    <message>
        <source>%1 (socket %2)</source>
        <translation>%1 (gniazdo %2)</translation>
    </message>
    <message>
        <source>%1 nor %2</source>
        <translation>%1 ani %2</translation>
    </message>
    <message>
        <source>cannot reach the display %1</source>
        <translation>nie można połączyć się z ekranem %1</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <translation>%1 to dowiązanie do %2, który nie istnieje</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is %3, not a file</source>
        <translation>%1 to dowiązanie do %2, a to jest %3, nie plik</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>nie można otworzyć: %1: %2</translation>
    </message>
    <message>
        <source>%1 is %2, not a file</source>
        <translation>%1 to %2, a nie plik</translation>
    </message>
    <message>
        <source>the folder %1 is read-only</source>
        <translation>folder %1 jest tylko do odczytu</translation>
    </message>
    <message>
        <source>a new file cannot be made in the folder %1: %2</source>
        <translation>nie można utworzyć nowego pliku w folderze %1: %2</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>kolejka FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>urządzenie znakowe</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>urządzenie blokowe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>a file of no known kind</source>
        <translation>plik nieznanego rodzaju</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>nie można odczytać: %1: %2</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 jest tylko do odczytu</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>zapis nie powiódł się: %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>nie można zastąpić: %1: %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1, not a folder</source>
        <translation>%1, a nie folder</translation>
    </message>
    <message>
        <source>%1, so the folder %2 cannot be made</source>
        <translation>%1, więc nie można utworzyć folderu %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>nie można utworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>the note %1 cannot be made: %2</source>
        <translation>nie można utworzyć notatki %1: %2</translation>
    </message>
    <message>
        <source>the play record %1</source>
        <translation>stan gry %1</translation>
    </message>
    <message>
        <source>the lock %1</source>
        <translation>blokada %1</translation>
    </message>
    <message>
        <source>%1 cannot be taken: %2</source>
        <translation>nie można założyć: %1: %2</translation>
    </message>
    <message>
        <source>the play record %1 is larger than %2 MB</source>
        <translation>stan gry %1 jest większy niż %2 MB</translation>
    </message>
    <message>
        <source>the play record %1 cannot be written: %2</source>
        <translation>nie można zapisać stanu gry %1: %2</translation>
    </message>
    <message>
        <source>the history of wins %1</source>
        <translation>historia wygranych %1</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>nie można utworzyć: %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>nie można zapisać: %1: %2</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>plik %1</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>część ścieżki nie jest folderem</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>to folder</translation>
    </message>
    <message>
        <source>a device, not a plain file</source>
        <translation>to urządzenie, a nie zwykły plik</translation>
    </message>
    <message>
        <source>a pipe, not a plain file</source>
        <translation>to potok, a nie zwykły plik</translation>
    </message>
    <message>
        <source>a socket, not a plain file</source>
        <translation>to gniazdo, a nie zwykły plik</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>too large: %1.%2 MB, more than the %3 MB a game file may hold</source>
        <translation>za duży: %1,%2 MB, więcej niż %3 MB dozwolone dla pliku z grami</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>brak nazwy pliku</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>błąd odczytu: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>anulowano</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>zmienił się podczas odczytu</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nie można odczytać: %1</translation>
    </message>
    <message>
        <source>no game in it</source>
        <translation>brak w nim gier</translation>
    </message>
    <message>
        <source>no line in it</source>
        <translation>brak w nim linii</translation>
    </message>
</context>
<context>
    <name>KeptPlay</name>
    <message>
        <source>the record is empty</source>
        <translation>zapis jest pusty</translation>
    </message>
    <message>
        <source>the record is too large</source>
        <translation>zapis jest za duży</translation>
    </message>
    <message>
        <source>the record is cut short</source>
        <translation>zapis jest niekompletny</translation>
    </message>
    <message>
        <source>the record is damaged</source>
        <translation>zapis jest uszkodzony</translation>
    </message>
    <message>
        <source>the record was written by a later version of Tevrin</source>
        <translation>zapis utworzyła nowsza wersja programu Tevrin</translation>
    </message>
    <message>
        <source>its game is not a game</source>
        <translation>zapisana gra nie jest prawidłową grą</translation>
    </message>
    <message>
        <source>the key of its best times does not fit its game</source>
        <translation>klucz najlepszych czasów nie pasuje do gry</translation>
    </message>
    <message>
        <source>its moves do not follow the rules</source>
        <translation>zapisane ruchy nie są zgodne z zasadami</translation>
    </message>
    <message>
        <source>its clock is out of range</source>
        <translation>zegar ma wartość spoza zakresu</translation>
    </message>
    <message>
        <source>its turns of the view are out of range</source>
        <translation>obrót widoku ma wartość spoza zakresu</translation>
    </message>
    <message>
        <source>its place in the list is out of range</source>
        <translation>miejsce na liście ma wartość spoza zakresu</translation>
    </message>
    <message>
        <source>the path of its game file is empty</source>
        <translation>ścieżka pliku z grami jest pusta</translation>
    </message>
    <message>
        <source>the path of its game file holds a NUL byte</source>
        <translation>ścieżka pliku z grami zawiera bajt NUL</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>character %1</source>
        <translation>znak %1</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>spacja</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>tabulator</translation>
    </message>
    <message>
        <source>a NUL byte</source>
        <translation>bajt NUL</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation>bajt 0x%1</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>the start row of the red ball</source>
        <translation>wiersz startowy czerwonej kuli</translation>
    </message>
    <message>
        <source>the start column of the red ball</source>
        <translation>kolumna startowa czerwonej kuli</translation>
    </message>
    <message>
        <source>the start row of the green ball</source>
        <translation>wiersz startowy zielonej kuli</translation>
    </message>
    <message>
        <source>the start column of the green ball</source>
        <translation>kolumna startowa zielonej kuli</translation>
    </message>
    <message>
        <source>the start row of the blue ball</source>
        <translation>wiersz startowy niebieskiej kuli</translation>
    </message>
    <message>
        <source>the start column of the blue ball</source>
        <translation>kolumna startowa niebieskiej kuli</translation>
    </message>
    <message>
        <source>the row of the red slot</source>
        <translation>wiersz czerwonego dołka</translation>
    </message>
    <message>
        <source>the column of the red slot</source>
        <translation>kolumna czerwonego dołka</translation>
    </message>
    <message>
        <source>the row of the green slot</source>
        <translation>wiersz zielonego dołka</translation>
    </message>
    <message>
        <source>the column of the green slot</source>
        <translation>kolumna zielonego dołka</translation>
    </message>
    <message>
        <source>the row of the blue slot</source>
        <translation>wiersz niebieskiego dołka</translation>
    </message>
    <message>
        <source>the column of the blue slot</source>
        <translation>kolumna niebieskiego dołka</translation>
    </message>
    <message>
        <source>all three balls start on one cell, %1</source>
        <translation>wszystkie trzy kule startują z tego samego pola, %1</translation>
    </message>
    <message>
        <source>all three slots are on one cell, %1</source>
        <translation>wszystkie trzy dołki są na tym samym polu, %1</translation>
    </message>
    <message>
        <source>the red and the green ball start on one cell, %1</source>
        <translation>czerwona i zielona kula startują z tego samego pola, %1</translation>
    </message>
    <message>
        <source>the red and the green slot are on one cell, %1</source>
        <translation>czerwony i zielony dołek są na tym samym polu, %1</translation>
    </message>
    <message>
        <source>the red and the blue ball start on one cell, %1</source>
        <translation>czerwona i niebieska kula startują z tego samego pola, %1</translation>
    </message>
    <message>
        <source>the red and the blue slot are on one cell, %1</source>
        <translation>czerwony i niebieski dołek są na tym samym polu, %1</translation>
    </message>
    <message>
        <source>the green and the blue ball start on one cell, %1</source>
        <translation>zielona i niebieska kula startują z tego samego pola, %1</translation>
    </message>
    <message>
        <source>the green and the blue slot are on one cell, %1</source>
        <translation>zielony i niebieski dołek są na tym samym polu, %1</translation>
    </message>
    <message>
        <source>the rest of a line longer than %1 characters, from its character %2</source>
        <translation>reszta linii dłuższej niż %1 znaków, od jej znaku %2</translation>
    </message>
    <message>
        <source>not a game line</source>
        <translation>to nie wiersz gry</translation>
    </message>
    <message>
        <source>%1 (%2) is a NUL byte, not %3</source>
        <translation>%1 (%2) to bajt NUL, a nie %3</translation>
    </message>
    <message>
        <source>the line ends after %1 characters: %2 (%3) is missing</source>
        <translation>linia kończy się po %1 znakach: brak: %2 (%3)</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>linia jest pusta</translation>
    </message>
    <message>
        <source>the line begins with %1, not with its size digit 3, 5 or 7</source>
        <translation>pierwszy znak linii to %1, a nie cyfra rozmiaru 3, 5 lub 7</translation>
    </message>
    <message>
        <source>the size digit is %1, not 3, 5 or 7</source>
        <translation>cyfra rozmiaru to %1, a nie 3, 5 lub 7</translation>
    </message>
    <message>
        <source>a digit from 0 to %1</source>
        <translation>cyfra od 0 do %1</translation>
    </message>
    <message>
        <source>%1 (%2) is %3, not a digit from 0 to %4</source>
        <translation>%1 (%2) to %3, a nie cyfra od 0 do %4</translation>
    </message>
    <message>
        <source>%1 is %2, the board has rows 0 to %3</source>
        <translation>%1 to %2, a plansza ma wiersze od 0 do %3</translation>
    </message>
    <message>
        <source>%1 is %2, the board has columns 0 to %3</source>
        <translation>%1 to %2, a plansza ma kolumny od 0 do %3</translation>
    </message>
    <message>
        <source>passage digit %1 of %2</source>
        <translation>cyfra przejść %1 z %2</translation>
    </message>
    <message>
        <source>the line ends after %1 characters: %2 (%3) is missing: a %4 board needs %5</source>
        <translation>linia kończy się po %1 znakach: brak: %2 (%3): plansza %4 potrzebuje %5</translation>
    </message>
    <message>
        <source>a hexadecimal digit</source>
        <translation>cyfra szesnastkowa</translation>
    </message>
    <message>
        <source>%1 (%2) is %3: a %4 board needs %5 passage digits</source>
        <translation>%1 (%2) to %3: plansza %4 potrzebuje %5 cyfr przejść</translation>
    </message>
    <message>
        <source>%1 (%2) is %3, not a hexadecimal digit</source>
        <translation>%1 (%2) to %3, a nie cyfra szesnastkowa</translation>
    </message>
    <message>
        <source>%1 (%2) opens the cell at %3 to the right, off the board: the game drops that passage, so the line does not begin with its key</source>
        <translation>%1 (%2) otwiera pole (%3) w prawo, poza planszę: gra pomija to przejście, więc linia nie zaczyna się od swojego klucza</translation>
    </message>
    <message>
        <source>%1 (%2) opens the cell at %3 downward, off the board: the game drops that passage, so the line does not begin with its key</source>
        <translation>%1 (%2) otwiera pole (%3) w dół, poza planszę: gra pomija to przejście, więc linia nie zaczyna się od swojego klucza</translation>
    </message>
    <message>
        <source>no blank or tab between the passage digits and the name: %1 is %2 (a %3 board takes %4 passage digits: one too many, or the wrong size digit?)</source>
        <translation>brak spacji lub tabulatora między cyframi przejść a nazwą: %1 to %2 (plansza %3 ma %4 cyfr przejść: jedna za dużo albo zła cyfra rozmiaru?)</translation>
    </message>
    <message>
        <source>no blank or tab between the passage digits and the name: %1 is %2</source>
        <translation>brak spacji lub tabulatora między cyframi przejść a nazwą: %1 to %2</translation>
    </message>
    <message>
        <source>a NUL byte at %1: the game reads the line only up to it</source>
        <translation>bajt NUL na pozycji: %1: gra czyta linię tylko do niego</translation>
    </message>
    <message>
        <source>the name is missing</source>
        <translation>brak nazwy</translation>
    </message>
    <message>
        <source>the rest of a line longer than %1 characters, from its character %2: %3</source>
        <translation>reszta linii dłuższej niż %1 znaków, od jej znaku %2: %3</translation>
    </message>
    <message>
        <source>%1 (the line is longer than %2 characters: the game reads it in pieces of %2)</source>
        <translation>%1 (linia jest dłuższa niż %2 znaków: gra czyta ją w kawałkach po %2)</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters: the game reads its first %1 as this game and the rest as further lines</source>
        <translation>linia jest dłuższa niż %1 znaków: gra czyta pierwsze %1 jako tę grę, a resztę jako kolejne linie</translation>
    </message>
    <message>
        <source>binary data: a NUL byte on line %1; the rest is not checked</source>
        <translation>dane binarne: bajt NUL w linii %1; reszta nie jest sprawdzana</translation>
    </message>
</context>
<context>
    <name>LevelSets</name>
    <message>
        <source>Built-in levels</source>
        <translation>Wbudowane poziomy</translation>
    </message>
    <message>
        <source>no set of that name ships with the game</source>
        <translation>gra nie zawiera zestawu o tej nazwie</translation>
    </message>
</context>
<context>
    <name>LoadCommand</name>
    <message>
        <source>Tevrin files</source>
        <translation>Pliki Tevrin</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Bad file!</source>
        <translation>Nieprawidłowy plik!</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Under &quot;Bad file!&quot;: the file&apos;s name, then why it holds no game.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowa</translation>
    </message>
    <message>
        <source>New random &amp;game...</source>
        <translation>Nowa &amp;losowa gra...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Od nowa</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Podpo&amp;wiedź</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Rozwiąż</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;uza</translation>
    </message>
    <message>
        <source>N&amp;ext game</source>
        <translation>N&amp;astępna gra</translation>
    </message>
    <message>
        <source>&amp;Copy game</source>
        <translation>&amp;Kopiuj grę</translation>
    </message>
    <message>
        <source>Pas&amp;te game</source>
        <translation>Wkl&amp;ej grę</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>Wczy&amp;taj</translation>
    </message>
    <message>
        <source>&amp;Built-in levels</source>
        <translation>W&amp;budowane poziomy</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;X-flip</source>
        <translation>Odbicie &amp;poziome</translation>
    </message>
    <message>
        <source>&amp;Y-flip</source>
        <translation>Odbicie p&amp;ionowe</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Obróć</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Kolor</translation>
    </message>
    <message>
        <source>&amp;Black &amp;&amp; white</source>
        <translation>&amp;Czarno-białe</translation>
    </message>
    <message>
        <source>&amp;Marks</source>
        <translation>Ozn&amp;aczenia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Jak grać</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie Tevrin</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>&amp;Strona domowa</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>Pełny &amp;ekran</translation>
    </message>
    <message>
        <source>&amp;Smooth motion</source>
        <translation>Płynny &amp;ruch</translation>
    </message>
    <message>
        <source>Move speed: &amp;Normal</source>
        <translation>Tempo ruchu: &amp;normalne</translation>
    </message>
    <message>
        <source>Move speed: &amp;Instant</source>
        <translation>Tempo ruchu: na&amp;tychmiastowe</translation>
    </message>
    <message>
        <source>Move speed: F&amp;ast</source>
        <translation>Tempo ruchu: &amp;szybkie</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>&amp;Statystyki...</translation>
    </message>
    <message>
        <source>Dail&amp;y game</source>
        <translation>Gra &amp;dnia</translation>
    </message>
    <message>
        <source>C&amp;opy result</source>
        <translation>Kopiuj wyn&amp;ik</translation>
    </message>
    <message>
        <source>Le&amp;vel sets...</source>
        <translation>Zestawy pozio&amp;mów...</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>no file name was given</source>
        <translation>nie podano nazwy pliku</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>cannot make the picture for %1</source>
        <translation>nie można utworzyć obrazu dla %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>cannot write the picture to %1: %2</source>
        <translation>nie można zapisać obrazu do %1: %2</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>no working copy of the profile can be made in %1: %2</source>
        <translation>nie można utworzyć kopii roboczej profilu w %1: %2</translation>
    </message>
    <message>
        <source>the profile %1</source>
        <translation>profil %1</translation>
    </message>
    <message>
        <source>the working copy %1 of the profile</source>
        <translation>kopia robocza profilu %1</translation>
    </message>
    <message>
        <source>the working copy %1 of the profile cannot be written</source>
        <translation>nie można zapisać kopii roboczej profilu %1</translation>
    </message>
    <message>
        <source>the lock %1</source>
        <translation>blokada %1</translation>
    </message>
    <message>
        <source>left by host %1, process %2</source>
        <translation>pozostawiona przez host %1, proces %2</translation>
    </message>
    <message>
        <source>left over</source>
        <translation>pozostałość</translation>
    </message>
    <message>
        <source>another copy of the game (host %1, process %2) held the lock %3 too long</source>
        <translation>inna kopia gry (host %1, proces %2) zbyt długo trzymała blokadę %3</translation>
    </message>
    <message>
        <source>another copy of the game held the lock %1 too long</source>
        <translation>inna kopia gry zbyt długo trzymała blokadę %1</translation>
    </message>
    <message>
        <source>the folder %1 is read-only, so the lock %2 cannot be made</source>
        <translation>folder %1 jest tylko do odczytu, więc nie można utworzyć blokady %2</translation>
    </message>
    <message>
        <source>the lock %1 cannot be made: %2</source>
        <translation>nie można utworzyć blokady %1: %2</translation>
    </message>
    <message>
        <source>the lock %1, %2, cannot be removed: %3</source>
        <translation>nie można usunąć blokady %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>SceneContext</name>
    <message>
        <source>the EGL driver offers no desktop OpenGL.</source>
        <translation>sterownik EGL nie oferuje OpenGL dla komputerów stacjonarnych.</translation>
    </message>
    <message>
        <source>the EGL driver cannot make a context current without a surface.</source>
        <translation>sterownik EGL nie potrafi uaktywnić kontekstu bez powierzchni.</translation>
    </message>
    <message>
        <source>no desktop OpenGL compatibility context could be created.</source>
        <translation>nie udało się utworzyć kontekstu zgodności OpenGL.</translation>
    </message>
    <message>
        <source>the OpenGL context could not be made current.</source>
        <translation>nie udało się uaktywnić kontekstu OpenGL.</translation>
    </message>
    <message>
        <source>the OpenGL driver has no usable 400 x 400 framebuffer object.</source>
        <translation>sterownik OpenGL nie ma użytecznego obiektu bufora ramki 400 x 400.</translation>
    </message>
    <message>
        <source>no EGL display could be initialised (is an EGL driver installed?).</source>
        <translation>nie udało się zainicjować żadnego ekranu EGL (czy sterownik EGL jest zainstalowany?).</translation>
    </message>
    <message>
        <source>No OpenGL context for the 3D view: %1</source>
        <translation>Brak kontekstu OpenGL dla widoku 3D: %1</translation>
    </message>
</context>
<context>
    <name>SceneTexts</name>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Paused where you left off: P or a move key plays on.</source>
        <translation>Pauza: P lub klawisz kierunku, by grać dalej.</translation>
    </message>
</context>
<context>
    <name>Screenshot</name>
    <message>
        <source>Bad file! %1</source>
        <translation>Nieprawidłowy plik! %1</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Reading games… %1 %</source>
        <translation>Wczytywanie gier… %1%</translation>
    </message>
    <message>
        <source>Making a random game…</source>
        <translation>Tworzenie losowej gry…</translation>
    </message>
    <message>
        <source>Searching for a hint…</source>
        <translation>Szukanie podpowiedzi…</translation>
    </message>
    <message>
        <source>Next game: %1</source>
        <translation>Następna gra: %1</translation>
    </message>
    <message>
        <source>No game could be made this time: please try again.</source>
        <translation>Tym razem nie udało się utworzyć gry: spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The clipboard holds no game line.</source>
        <translation>Schowek nie zawiera linii z grą.</translation>
    </message>
    <message>
        <source>No way to the goal from here: undo or restart</source>
        <translation>Nie ma już drogi do celu: cofnij albo zacznij od nowa</translation>
    </message>
    <message>
        <source>This game has no solution</source>
        <translation>Ta gra nie ma rozwiązania</translation>
    </message>
    <message>
        <source>Moves %1 · No solution</source>
        <translation>Ruchy %1 · Brak rozwiązania</translation>
    </message>
    <message>
        <source>Moves %1 · Shortest %2</source>
        <translation>Ruchy %1 · Minimum %2</translation>
    </message>
    <message>
        <source>Your time could not be saved: %1.</source>
        <translation>Nie udało się zapisać czasu: %1.</translation>
    </message>
    <message>
        <source>Your play could not be kept for the next start: %1.</source>
        <translation>Nie udało się zachować twojej gry na następne uruchomienie: %1.</translation>
    </message>
    <message>
        <source>The game file %1 could not be read again (%2): the built-in levels are the list.</source>
        <translation>Nie udało się ponownie odczytać pliku gier %1 (%2): listą są wbudowane poziomy.</translation>
    </message>
    <message>
        <source>The game file %1 no longer holds the game in play: the built-in levels are the list.</source>
        <translation>Plik gier %1 nie zawiera już rozgrywanej gry: listą są wbudowane poziomy.</translation>
    </message>
    <message>
        <source>The last play could not be restored: %1.</source>
        <translation>Nie udało się przywrócić ostatniej gry: %1.</translation>
    </message>
    <message>
        <source>its game file %1 is %2, not a file</source>
        <translation>jej plik z grami %1 to %2, a nie plik</translation>
    </message>
    <message>
        <source>Reading the statistics…</source>
        <translation>Wczytywanie statystyk…</translation>
    </message>
    <message>
        <source>Your win could not be added to the history of wins: %1.</source>
        <translation>Nie udało się dopisać twojej wygranej do historii wygranych: %1.</translation>
    </message>
    <message>
        <source>%1 · %2 of %3</source>
        <translation>%1 · %2 z %3</translation>
    </message>
    <message>
        <source>The result is on the clipboard.</source>
        <translation>Wynik jest w schowku.</translation>
    </message>
    <message>
        <source>Looking for level sets…</source>
        <translation>Szukanie zestawów poziomów…</translation>
    </message>
</context>
<context>
    <name>Thumbnail</name>
    <message>
        <source>No solution</source>
        <translation>Brak rozwiązania</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>Below a game&apos;s picture: its best time, then the player who holds it.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message numerus="yes">
        <source>%n move</source>
        <translation>
            <numerusform>%n ruch</numerusform>
            <numerusform>%n ruch</numerusform>
            <numerusform>%n ruch</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n ruch</numerusform>
            <numerusform>%n ruchy</numerusform>
            <numerusform>%n ruchów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %3 - %2</source>
        <extracomment>Below a game&apos;s picture, in a cell about 24 characters wide: its best time, the fewest moves any win of it took (&quot;14 moves&quot;), then the player who holds the time, which is cut with &quot;…&quot; where the line is too long.</extracomment>
        <translation>%1 · %3 – %2</translation>
    </message>
</context>
<context>
    <name>WinChart</name>
    <message numerus="yes">
        <source>%n move</source>
        <translation>
            <numerusform>%n ruch</numerusform>
            <numerusform>%n ruch</numerusform>
            <numerusform>%n ruch</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n ruch</numerusform>
            <numerusform>%n ruchy</numerusform>
            <numerusform>%n ruchów</numerusform>
        </translation>
    </message>
    <message>
        <source>No wins of this game yet.</source>
        <translation>Ta gra nie została jeszcze wygrana.</translation>
    </message>
    <message numerus="yes">
        <source>%n win of this game, by date:</source>
        <translation>
            <numerusform>%n wygrana w tej grze, według daty:</numerusform>
            <numerusform>%n wygrana w tej grze, według daty:</numerusform>
            <numerusform>%n wygrana w tej grze, według daty:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wins of this game, by date:</source>
        <translation>
            <numerusform>%n wygrana w tej grze, według daty:</numerusform>
            <numerusform>%n wygrane w tej grze, według daty:</numerusform>
            <numerusform>%n wygranych w tej grze, według daty:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, time %2, %3</source>
        <extracomment>A win on the chart: its date, its time on the clock, its moves (&quot;14 moves&quot;).</extracomment>
        <translation>%1, czas %2, %3</translation>
    </message>
    <message>
        <source>%1, optimal</source>
        <extracomment>A win in the fewest moves any solution takes.</extracomment>
        <translation>%1, optymalnie</translation>
    </message>
    <message>
        <source>%1, with help</source>
        <extracomment>A win with Hint or Solve.</extracomment>
        <translation>%1, z pomocą</translation>
    </message>
    <message>
        <source>Chart of this game&apos;s wins</source>
        <translation>Wykres wygranych w tej grze</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optymalne</translation>
    </message>
    <message>
        <source>With help</source>
        <translation>Z pomocą</translation>
    </message>
</context>
</TS>
