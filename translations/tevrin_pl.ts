<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
</context>
<context>
    <name>std</name>
    <message>
        <source>no working copy of the profile can be made in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
