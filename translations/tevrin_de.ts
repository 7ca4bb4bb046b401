<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AuthorTools</name>
    <message numerus="yes">
        <source>%n move</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Zug</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n position</source>
        <translation>
            <numerusform>%n Stellung</numerusform>
            <numerusform>%n Stellung</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n positions</source>
        <translation>
            <numerusform>%n Stellung</numerusform>
            <numerusform>%n Stellungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (the game loads this line anyway)</source>
        <translation>%1 (das Spiel lädt diese Zeile trotzdem)</translation>
    </message>
    <message>
        <source>not a game: %1</source>
        <translation>kein Spiel: %1</translation>
    </message>
    <message>
        <source>shortest solution %1 (%2)</source>
        <extracomment>Follows &quot;ok, &quot;, which is not translated: a script reads it. %1: &quot;14 moves&quot;, %2: the game&apos;s name.</extracomment>
        <translation>kürzeste Lösung %1 (%2)</translation>
    </message>
    <message>
        <source>no solution (%1)</source>
        <translation>keine Lösung (%1)</translation>
    </message>
    <message>
        <source>already solved at the start (%1)</source>
        <translation>schon zu Beginn gelöst (%1)</translation>
    </message>
    <message>
        <source>same key as line %1: they share best times (%2)</source>
        <translation>gleicher Schlüssel wie Zeile %1: beide teilen sich die Bestzeiten (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n game</source>
        <translation>
            <numerusform>%n Spiel</numerusform>
            <numerusform>%n Spiel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n Spiel</numerusform>
            <numerusform>%n Spiele</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n solvable</source>
        <translation>
            <numerusform>%n lösbar</numerusform>
            <numerusform>%n lösbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without solution</source>
        <translation>
            <numerusform>%n ohne Lösung</numerusform>
            <numerusform>%n ohne Lösung</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a game</source>
        <translation>
            <numerusform>%n kein Spiel</numerusform>
            <numerusform>%n kein Spiel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not games</source>
        <translation>
            <numerusform>%n kein Spiel</numerusform>
            <numerusform>%n keine Spiele</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already solved at the start</source>
        <translation>
            <numerusform>%n schon zu Beginn gelöst</numerusform>
            <numerusform>%n schon zu Beginn gelöst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n key of an earlier line</source>
        <translation>
            <numerusform>%n Schlüssel einer früheren Zeile</numerusform>
            <numerusform>%n Schlüssel einer früheren Zeile</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys of an earlier line</source>
        <translation>
            <numerusform>%n Schlüssel einer früheren Zeile</numerusform>
            <numerusform>%n Schlüssel früherer Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file without a line</source>
        <translation>
            <numerusform>%n Datei ohne Zeile</numerusform>
            <numerusform>%n Datei ohne Zeile</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files without a line</source>
        <translation>
            <numerusform>%n Datei ohne Zeile</numerusform>
            <numerusform>%n Dateien ohne Zeile</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file not read</source>
        <translation>
            <numerusform>%n Datei nicht gelesen</numerusform>
            <numerusform>%n Datei nicht gelesen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not read</source>
        <translation>
            <numerusform>%n Datei nicht gelesen</numerusform>
            <numerusform>%n Dateien nicht gelesen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Load would say &quot;Bad file!&quot;)</source>
        <translation>%1 (Laden meldete „Ungültige Datei!“)</translation>
    </message>
    <message>
        <source>stops here: %1</source>
        <translation>hier ist Schluss: %1</translation>
    </message>
    <message>
        <source>--check needs at least one game file</source>
        <translation>--check braucht mindestens eine Spieldatei</translation>
    </message>
    <message>
        <source>--solve needs a game line</source>
        <translation>--solve braucht eine Spielzeile</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>%1 searched</source>
        <translation>%1 durchsucht</translation>
    </message>
    <message>
        <source>%1, %2 searched</source>
        <translation>%1, %2 durchsucht</translation>
    </message>
    <message>
        <source>the size of --generate must be 3, 5 or 7, not &apos;%1&apos;</source>
        <translation>die Größe bei --generate muss 3, 5 oder 7 sein, nicht „%1“</translation>
    </message>
    <message>
        <source>the count of --generate must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>die Anzahl bei --generate muss eine ganze Zahl von 1 bis %1 sein, nicht „%2“</translation>
    </message>
    <message>
        <source>--min-moves must be a whole number of at least 1, not &apos;%1&apos;</source>
        <translation>--min-moves muss eine ganze Zahl ab 1 sein, nicht „%1“</translation>
    </message>
    <message>
        <source>no %1 game is known to need more than %2 moves (the longest found by searching), so --min-moves %3 cannot be met</source>
        <translation>kein Spiel auf %1 braucht bekanntlich mehr als %2 Züge (das längste, das die Suche gefunden hat), --min-moves %3 ist also nicht zu erreichen</translation>
    </message>
    <message>
        <source>--seed must be a whole number from 0 to %1, not &apos;%2&apos;</source>
        <translation>--seed muss eine ganze Zahl von 0 bis %1 sein, nicht „%2“</translation>
    </message>
    <message>
        <source>--seed %1 makes these lines again</source>
        <translation>--seed %1 erzeugt diese Zeilen erneut</translation>
    </message>
    <message>
        <source>gave up after %1 seconds without a new line, with %2 of %3 written: %4 boards reach --min-moves %5 too rarely, or there are not that many distinct games</source>
        <translation>nach %1 Sekunden ohne neue Zeile aufgegeben, %2 von %3 geschrieben: Bretter %4 erreichen --min-moves %5 zu selten, oder so viele verschiedene Spiele gibt es nicht</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>Red ball row %1, column %2; its slot row %3, column %4.</source>
        <translation>Rote Kugel: Zeile %1, Spalte %2; ihre Mulde: Zeile %3, Spalte %4.</translation>
    </message>
    <message>
        <source>Red ball in its slot.</source>
        <translation>Rote Kugel in ihrer Mulde.</translation>
    </message>
    <message>
        <source>Green ball row %1, column %2; its slot row %3, column %4.</source>
        <translation>Grüne Kugel: Zeile %1, Spalte %2; ihre Mulde: Zeile %3, Spalte %4.</translation>
    </message>
    <message>
        <source>Green ball in its slot.</source>
        <translation>Grüne Kugel in ihrer Mulde.</translation>
    </message>
    <message>
        <source>Blue ball row %1, column %2; its slot row %3, column %4.</source>
        <translation>Blaue Kugel: Zeile %1, Spalte %2; ihre Mulde: Zeile %3, Spalte %4.</translation>
    </message>
    <message>
        <source>Blue ball in its slot.</source>
        <translation>Blaue Kugel in ihrer Mulde.</translation>
    </message>
    <message>
        <source>Hint: tilt up.</source>
        <translation>Tipp: nach oben kippen.</translation>
    </message>
    <message>
        <source>Hint: tilt down.</source>
        <translation>Tipp: nach unten kippen.</translation>
    </message>
    <message>
        <source>Hint: tilt left.</source>
        <translation>Tipp: nach links kippen.</translation>
    </message>
    <message>
        <source>Hint: tilt right.</source>
        <translation>Tipp: nach rechts kippen.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Board %1 by %1.</source>
        <translation>Brett %1 mal %1.</translation>
    </message>
    <message>
        <source>%1, %2 by %2.</source>
        <translation>%1, %2 mal %2.</translation>
    </message>
    <message>
        <source>Paused: the board is hidden.</source>
        <translation>Pause: Das Brett ist verdeckt.</translation>
    </message>
    <message>
        <source>Solved: the clock has stopped.</source>
        <translation>Gelöst: Die Uhr ist angehalten.</translation>
    </message>
    <message>
        <source>Time %1. Moves: %2.</source>
        <translation>Zeit %1. Züge: %2.</translation>
    </message>
    <message>
        <source>Your last play is back, its clock paused: press P or a move key to play on.</source>
        <translation>Deine letzte Partie ist zurück, ihre Uhr angehalten: Drücke P oder eine Richtungstaste, um weiterzuspielen.</translation>
    </message>
</context>
<context>
    <name>CGameApp</name>
    <message>
        <source>Tevrin cannot draw its board: %1</source>
        <translation>Tevrin kann sein Brett nicht zeichnen: %1</translation>
    </message>
    <message>
        <source>New here? Help &gt; How to play (F1)</source>
        <translation>Neu hier? Hilfe &gt; Spielanleitung (F1)</translation>
    </message>
</context>
<context>
    <name>CHowToPlayDlg</name>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>tilt the board up, down, left or right</source>
        <translation>das Brett nach oben, unten, links oder rechts kippen</translation>
    </message>
    <message>
        <source>A click on the board</source>
        <translation>Ein Klick aufs Brett</translation>
    </message>
    <message>
        <source>tilts toward the side clicked: the diagonals cut the board into four triangles. The click that brings the window to the front only does that.</source>
        <translation>zur angeklickten Seite hin kippen: Die Diagonalen teilen das Brett in vier Dreiecke. Der Klick, der das Fenster nach vorn holt, tut nur das.</translation>
    </message>
    <message>
        <source>undo the last move; after Restart, the whole play before it</source>
        <translation>den letzten Zug zurücknehmen; nach „Neu beginnen“ das ganze Spiel davor</translation>
    </message>
    <message>
        <source>redo what Undo took back</source>
        <translation>wiederholen, was „Rückgängig“ zurückgenommen hat</translation>
    </message>
    <message>
        <source>restart the game</source>
        <translation>das Spiel neu beginnen</translation>
    </message>
    <message>
        <source>a hint: an arrow shows which way to tilt next</source>
        <translation>ein Tipp: Ein Pfeil zeigt, wohin als Nächstes zu kippen ist</translation>
    </message>
    <message>
        <source>pause; P again or an arrow key goes on</source>
        <translation>Pause; noch einmal P oder eine Pfeiltaste spielt weiter</translation>
    </message>
    <message>
        <source>the next game, once the list offers it</source>
        <translation>das nächste Spiel, sobald die Liste es anbietet</translation>
    </message>
    <message>
        <source>choose a game from the thumbnails</source>
        <translation>ein Spiel aus den Vorschaubildern wählen</translation>
    </message>
    <message>
        <source>load a game file</source>
        <translation>eine Spieldatei laden</translation>
    </message>
    <message>
        <source>copy the game as a game line, play the game line pasted</source>
        <translation>das Spiel als Spielzeile kopieren, eine eingefügte Spielzeile spielen</translation>
    </message>
    <message>
        <source>marks: a letter on each ball and slot</source>
        <translation>Markierungen: ein Buchstabe auf jeder Kugel und Mulde</translation>
    </message>
    <message>
        <source>this page</source>
        <translation>diese Seite</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>How to play Tevrin</source>
        <translation>So spielt man Tevrin</translation>
    </message>
    <message>
        <source>The goal.</source>
        <translation>Das Ziel.</translation>
    </message>
    <message>
        <source>The board holds three balls, red, green and blue, and three slots of the same colours. Bring each ball into the slot of its own colour.</source>
        <translation>Auf dem Brett liegen drei Kugeln, eine rote, eine grüne und eine blaue, und drei Mulden in denselben Farben. Bringe jede Kugel in die Mulde ihrer Farbe.</translation>
    </message>
    <message>
        <source>The moves.</source>
        <translation>Die Züge.</translation>
    </message>
    <message>
        <source>Tilt the board and every ball rolls one cell that way at once. A ball stays where a wall stands in front of it, or where the ball in front of it has itself stopped; a row of balls moves as a whole when its front ball can move.</source>
        <translation>Kippe das Brett, und alle Kugeln rollen zugleich ein Feld in diese Richtung. Eine Kugel bleibt liegen, wo eine Wand vor ihr steht oder wo die Kugel vor ihr selbst angehalten hat; eine Reihe von Kugeln rollt als Ganzes, wenn ihre vorderste Kugel rollen kann.</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Tasten und Maus</translation>
    </message>
    <message>
        <source>The clock and the best times</source>
        <translation>Die Uhr und die Bestzeiten</translation>
    </message>
    <message>
        <source>The clock at the bottom right runs from the start of a game until you win; paused spans do not count. The three best times of every game are kept with the players&apos; names: a time among them asks for your name. A game won with Hint or Solve is won, but its time is not recorded. The status bar counts your moves against a shortest solution.</source>
        <translation>Die Uhr unten rechts läuft vom Beginn eines Spiels bis zu deinem Sieg; Pausen zählen nicht. Die drei Bestzeiten jedes Spiels werden mit den Namen der Spieler aufbewahrt: Kommt deine Zeit unter sie, wirst du nach deinem Namen gefragt. Ein mit Tipp oder Lösen gewonnenes Spiel ist gewonnen, aber seine Zeit wird nicht eingetragen. Die Statusleiste zählt deine Züge und stellt sie einer kürzesten Lösung gegenüber.</translation>
    </message>
    <message>
        <source>Game &gt; New offers every game up to the first one you have not solved yet; a game that cannot be solved is marked and never holds the list back.</source>
        <translation>Spiel &gt; Neu bietet alle Spiele bis zum ersten an, das du noch nicht gelöst hast; ein Spiel, das sich nicht lösen lässt, wird gekennzeichnet und hält die Liste nie auf.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>X-flip mirrors the game top to bottom, Y-flip left to right, Rotate turns it a quarter turn, with every move you made. Color and Black &amp; white switch between coloured balls and grey ones; Marks (M) puts a letter R, G or B on each ball and in each slot, for anyone who tells the colours apart badly. Both choices are kept.</source>
        <extracomment>R, G and B are the letters the game draws on the balls and slots in every language.</extracomment>
        <translation>Waagrecht spiegeln kehrt das Spiel von oben nach unten um, Senkrecht spiegeln von links nach rechts, Drehen dreht es um eine Vierteldrehung, samt allen Zügen, die du gemacht hast. Farbe und Schwarzweiß wechseln zwischen farbigen und grauen Kugeln; Markierungen (M) setzt einen Buchstaben R, G oder B auf jede Kugel und in jede Mulde, für alle, die die Farben schlecht unterscheiden. Beide Einstellungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Where the records are kept</source>
        <translation>Wo die Bestzeiten gespeichert werden</translation>
    </message>
    <message>
        <source>In the file %1. Deleting it forgets every record.</source>
        <extracomment>%1 is the profile&apos;s path, the same in every language.</extracomment>
        <translation>In der Datei %1. Wird sie gelöscht, sind alle Bestzeiten vergessen.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>full screen; F11 again leaves it</source>
        <translation>Vollbild; noch einmal F11 beendet es</translation>
    </message>
    <message>
        <source>Smooth motion draws every move at the screen&apos;s pace; Move speed makes it Fast or Instant. A key pressed while the balls still roll is played as soon as they stop. The window, Select game and this page can be made larger; the window and Select game open again at the size you gave them. Minimised, the game pauses.</source>
        <translation>Flüssige Animation zeichnet jeden Zug im Takt des Bildschirms; mit Zugtempo läuft er schnell oder sofort ab. Eine Taste, die du drückst, während die Kugeln noch rollen, wird gespielt, sobald sie stehen. Das Fenster, „Spiel wählen“ und diese Seite lassen sich vergrößern; das Fenster und „Spiel wählen“ öffnen sich wieder in der Größe, die du ihnen gegeben hast. Minimiert pausiert das Spiel.</translation>
    </message>
    <message>
        <source>statistics of this game, this list and every game</source>
        <translation>Statistik dieses Spiels, dieser Liste und aller Spiele</translation>
    </message>
</context>
<context>
    <name>CLevelSetsDlg</name>
    <message>
        <source>by %1</source>
        <extracomment>Under a level set&apos;s title: who made it.</extracomment>
        <translation>von %1</translation>
    </message>
    <message>
        <source>mixed sizes</source>
        <extracomment>The board size of a level set whose games are not all of one size.</extracomment>
        <translation>gemischte Größen</translation>
    </message>
    <message>
        <source>%L1 of %L2 solved, %L3 optimal</source>
        <extracomment>%1 games of the set solved, of %2 games; %3 of them in the fewest possible moves.</extracomment>
        <translation>%L1 von %L2 gelöst, %L3 optimal</translation>
    </message>
    <message>
        <source>%L1 of %L2 solved</source>
        <extracomment>%1 games of the set solved, of %2 games.</extracomment>
        <translation>%L1 von %L2 gelöst</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Wird gelesen…</translation>
    </message>
    <message>
        <source>%1, reading</source>
        <extracomment>A screen reader&apos;s words for a level set whose figures are still being read.</extracomment>
        <translation>%1, wird gelesen</translation>
    </message>
    <message>
        <source>Cannot be chosen: %1</source>
        <extracomment>Instead of a level set&apos;s progress: why it cannot be chosen (&quot;no game in it&quot;).</extracomment>
        <translation>Nicht wählbar: %1</translation>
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
        <translation>Level-Sammlungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CNewRandomGameDlg</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1: %2 to %3 moves</source>
        <extracomment>A difficulty and its range of shortest-solution lengths: &quot;Easy: 4 to 8 moves&quot;.</extracomment>
        <translation>%1: %2 bis %3 Züge</translation>
    </message>
</context>
<context>
    <name>CSelectGameDlg</name>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>%1, no solution</source>
        <translation>%1, keine Lösung</translation>
    </message>
    <message>
        <source>%1, no best time</source>
        <translation>%1, noch keine Bestzeit</translation>
    </message>
    <message>
        <source>%1, best time %2, %3</source>
        <translation>%1, Bestzeit %2, %3</translation>
    </message>
    <message>
        <source>%1 — %L2 of %L3 solved, %L4 optimal</source>
        <extracomment>Select game&apos;s caption. %1 is the dialog&apos;s title (&quot;Select game&quot;), %2 the games solved, %3 the games in the list, %4 the games solved in the fewest possible moves.</extracomment>
        <translation>%1 – %L2 von %L3 gelöst, %L4 optimal</translation>
    </message>
    <message>
        <source>%1, solved in the fewest moves, best time %2, %3, fewest moves %4</source>
        <translation>%1, mit den wenigsten Zügen gelöst, Bestzeit %2, %3, wenigste Züge %4</translation>
    </message>
    <message>
        <source>%1, solved, best time %2, %3, fewest moves %4</source>
        <translation>%1, gelöst, Bestzeit %2, %3, wenigste Züge %4</translation>
    </message>
</context>
<context>
    <name>CStatisticsDlg</name>
    <message>
        <source>This game</source>
        <translation>Dieses Spiel</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Wenigste Züge</translation>
    </message>
    <message>
        <source>Plays begun</source>
        <translation>Begonnene Partien</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Won with help</source>
        <translation>Mit Hilfe gewonnen</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Gespielte Zeit</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>No solution known</source>
        <translation>Keine Lösung bekannt</translation>
    </message>
    <message numerus="yes">
        <source>Shortest solution: %n move</source>
        <translation>
            <numerusform>Kürzeste Lösung: %n Zug</numerusform>
            <numerusform>Kürzeste Lösung: %n Zug</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shortest solution: %n moves</source>
        <translation>
            <numerusform>Kürzeste Lösung: %n Zug</numerusform>
            <numerusform>Kürzeste Lösung: %n Züge</numerusform>
        </translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>The history of wins could not be read: %1</source>
        <extracomment>%1 is why, as the system tells it: &quot;permission denied&quot;.</extracomment>
        <translation>Die Liste der Siege ließ sich nicht lesen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line of the history could not be read.</source>
        <translation>
            <numerusform>%n Zeile der Liste der Siege ließ sich nicht lesen.</numerusform>
            <numerusform>%n Zeile der Liste der Siege ließ sich nicht lesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the history could not be read.</source>
        <translation>
            <numerusform>%n Zeile der Liste der Siege ließ sich nicht lesen.</numerusform>
            <numerusform>%n Zeilen der Liste der Siege ließen sich nicht lesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history of wins is very long: only its newest part was read.</source>
        <translation>Die Liste der Siege ist sehr lang: Nur ihr neuester Teil wurde gelesen.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Diese Liste</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>The history of wins could not be exported.</source>
        <translation>Die Liste der Siege ließ sich nicht exportieren.</translation>
    </message>
    <message>
        <source>Optimal: no solution is shorter.</source>
        <extracomment>Under the places of the fewest moves, beside the mark of those that are optimal.</extracomment>
        <translation>Optimal: Keine Lösung ist kürzer.</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Längste Siegesserie</translation>
    </message>
    <message>
        <source>Daily streak</source>
        <extracomment>The daily games won without help on the days up to today or yesterday.</extracomment>
        <translation>Tagesspiel-Serie</translation>
    </message>
    <message>
        <source>Longest daily streak</source>
        <translation>Längste Tagesspiel-Serie</translation>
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
        <translation>Spiel: %1</translation>
    </message>
    <message>
        <source>Solved with help: the time is not recorded.</source>
        <translation>Mit Hilfe gelöst: Die Zeit wird nicht eingetragen.</translation>
    </message>
    <message>
        <source>Your time: %1</source>
        <translation>Deine Zeit: %1</translation>
    </message>
    <message>
        <source>Best time %1: %2, your time</source>
        <translation>Bestzeit %1: %2, deine Zeit</translation>
    </message>
    <message>
        <source>Best time %1: empty</source>
        <translation>Bestzeit %1: frei</translation>
    </message>
    <message>
        <source>Best time %1: %2, %3</source>
        <translation>Bestzeit %1: %2, %3</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Fewest moves %1: %2, your moves</source>
        <translation>Wenigste Züge %1: %2, deine Züge</translation>
    </message>
    <message>
        <source>Fewest moves %1: empty</source>
        <translation>Wenigste Züge %1: frei</translation>
    </message>
    <message>
        <source>Fewest moves %1: %2, %3</source>
        <translation>Wenigste Züge %1: %2, %3</translation>
    </message>
    <message>
        <source>Optimal: no solution is shorter.</source>
        <translation>Optimal: Keine Lösung ist kürzer.</translation>
    </message>
    <message>
        <source>A shortest solution takes one move.</source>
        <translation>Die kürzeste Lösung braucht einen Zug.</translation>
    </message>
    <message numerus="yes">
        <source>A shortest solution takes %n moves.</source>
        <translation>
            <numerusform>Die kürzeste Lösung braucht %n Zug.</numerusform>
            <numerusform>Die kürzeste Lösung braucht %n Züge.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your moves: %1</source>
        <translation>Deine Züge: %1</translation>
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
        <translation>Kippe das Labyrinth so, dass jede Kugel in die Mulde ihrer Farbe rollt.

Werkzeuge für Level-Autoren, laufen ohne Bildschirm:
  tevrin --check DATEI... [-j N]
                            prüft jede Zeile der Spieldateien wie Laden
  tevrin --solve ZEILE      eine kürzeste Lösung: U D L R, U ist Zeile - 1
  tevrin --generate GRÖSSE ANZAHL [--min-moves M] [--seed S] [-j N]
                            ANZAHL neue lösbare Spielzeilen, Größe 3, 5 oder 7
--generate: ANZAHL von 1 bis %1; --min-moves ist ohne Angabe
%2, höchstens das längste bekannte:
%3; es gibt nach %4 Sekunden ohne neue
Zeile auf.
-j N: die Spiele, die --check nebeneinander beurteilt, N von 1 bis %6; ohne
Angabe eines je CPU, auf der das Programm laufen darf. --generate nimmt es an,
schreibt die Zeilen aber nacheinander: jedes Brett folgt aus den Suchen davor.
Rückgabewerte: --check 0, wenn jede Zeile ein lösbares Spiel mit eigenem
Schlüssel ist, sonst 1, 2, wenn eine Datei nicht lesbar ist; --solve 0 gelöst,
1 keine Lösung, 2 kein Spiel; --generate 0 fertig, 2 abgelehnt oder aufgegeben.
Jede falsche Verwendung der Optionen endet mit %5, ob Werkzeug oder nicht.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen.</translation>
    </message>
    <message>
        <source>Paint the first frame into &lt;file&gt; (PNG) and exit, without a window or display.</source>
        <translation>Das erste Bild in &lt;Datei&gt; (PNG) zeichnen und beenden, ohne Fenster und Bildschirm.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>With --screenshot: the picture a screen of scale &lt;F&gt; shows, 400 x F pixels a side; F from 1 to 4.</source>
        <translation>Mit --screenshot: das Bild, das ein Bildschirm mit Skalierung &lt;F&gt; zeigt, 400 x F Pixel je Seite; F von 1 bis 4.</translation>
    </message>
    <message>
        <source>Check the game files named after it, line by line.</source>
        <translation>Die danach genannten Spieldateien Zeile für Zeile prüfen.</translation>
    </message>
    <message>
        <source>Print a shortest solution of the game line after it.</source>
        <translation>Eine kürzeste Lösung der folgenden Spielzeile ausgeben.</translation>
    </message>
    <message>
        <source>Write COUNT new game lines of size SIZE (3, 5 or 7).</source>
        <translation>ANZAHL neue Spielzeilen der Größe GRÖSSE (3, 5 oder 7) schreiben.</translation>
    </message>
    <message>
        <source>With --generate: the least shortest solution, in moves.</source>
        <translation>Mit --generate: die kürzeste Lösung mindestens so viele Züge lang.</translation>
    </message>
    <message>
        <source>With --generate: the seed; the same seed, the same lines.</source>
        <translation>Mit --generate: der Startwert; gleicher Startwert, gleiche Zeilen.</translation>
    </message>
    <message>
        <source>With --check or --generate: the threads at work, 1 to %1.</source>
        <translation>Mit --check oder --generate: die arbeitenden Threads, 1 bis %1.</translation>
    </message>
    <message>
        <source>game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>One game line to play first, e.g. 3001122202122fbe5 Open field; or one game file, whose games become the list (as Game &gt; Load makes it) and whose first game that can be won is played. Anything else is said on standard error and the game starts as usual.</source>
        <extracomment>The example game line is read by a script that checks it can be won: keep it as it is.</extracomment>
        <translation>Eine Spielzeile, die zuerst gespielt wird, z. B. 3001122202122fbe5 Open field; oder eine Spieldatei, deren Spiele die Liste werden (wie Spiel &gt; Laden sie bildet) und deren erstes gewinnbares Spiel gespielt wird. Alles andere wird auf der Standardfehlerausgabe gemeldet, und das Spiel startet wie gewohnt.</translation>
    </message>
    <message>
        <source>[game line... | game file]</source>
        <translation>[Spielzeile... | Spieldatei]</translation>
    </message>
    <message>
        <source>-j (--jobs) goes with --check and --generate only</source>
        <translation>-j (--jobs) gibt es nur mit --check und --generate</translation>
    </message>
    <message>
        <source>--check, --solve and --generate go one at a time</source>
        <translation>--check, --solve und --generate nur einzeln</translation>
    </message>
    <message>
        <source>--screenshot does not go with the tools for level authors</source>
        <translation>--screenshot gibt es nicht mit den Werkzeugen für Level-Autoren</translation>
    </message>
    <message>
        <source>the count of --generate must be a whole number from 1 to %1, not &apos;-%2&apos;</source>
        <translation>die Anzahl bei --generate muss eine ganze Zahl von 1 bis %1 sein, nicht „-%2“</translation>
    </message>
    <message>
        <source>--scale does not go with the tools for level authors</source>
        <translation>--scale gibt es nicht mit den Werkzeugen für Level-Autoren</translation>
    </message>
    <message>
        <source>--min-moves and --seed go with --generate only</source>
        <translation>--min-moves und --seed gibt es nur mit --generate</translation>
    </message>
    <message>
        <source>-j (--jobs) takes a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>-j (--jobs) verlangt eine ganze Zahl von 1 bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--generate takes SIZE and COUNT, e.g. --generate 5 10</source>
        <translation>--generate verlangt GRÖSSE und ANZAHL, z. B. --generate 5 10</translation>
    </message>
    <message>
        <source>Tevrin %1
Copyright 2026 Marloq
MIT licence: see /usr/share/doc/tevrin/copyright
</source>
        <translation>Tevrin %1
Copyright 2026 Marloq
MIT-Lizenz: siehe /usr/share/doc/tevrin/copyright
</translation>
    </message>
    <message>
        <source>--scale goes with --screenshot only</source>
        <translation>--scale gibt es nur mit --screenshot</translation>
    </message>
    <message>
        <source>--screenshot needs the name of the PNG file to write</source>
        <translation>--screenshot braucht den Namen der PNG-Datei, die geschrieben werden soll</translation>
    </message>
    <message>
        <source>--scale takes a number from 1 to 4, such as 2 or 1.5, not &apos;%1&apos;</source>
        <translation>--scale verlangt eine Zahl von 1 bis 4, etwa 2 oder 1.5, nicht „%1“</translation>
    </message>
    <message>
        <source>needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY is set (tevrin --screenshot FILE works without one)</source>
        <translation>braucht eine grafische Sitzung, aber weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt (tevrin --screenshot DATEI geht ohne)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a game file nor a game line; starting as usual</source>
        <translation>„%1“ ist weder eine Spieldatei noch eine Spielzeile; das Spiel startet wie gewohnt</translation>
    </message>
</context>
<context>
    <name>DailyGame</name>
    <message>
        <source>Tevrin daily %1 · %2 × %2 · %3 moves · %4</source>
        <extracomment>Shared after a win of the daily game: %1 its date, %2 the board&apos;s side, %3 the moves, %4 the time. &quot;Tevrin&quot; is the game&apos;s name.</extracomment>
        <translation>Tevrin-Tagesspiel %1 · %2 × %2 · %3 Züge · %4</translation>
    </message>
    <message>
        <source>Tevrin daily %1 · %2 × %2 · %3 moves (shortest %4) · %5</source>
        <extracomment>Shared after a win of the daily game: %1 its date, %2 the board&apos;s side, %3 the moves, %4 the fewest moves that solve it, %5 the time. &quot;Tevrin&quot; is the game&apos;s name.</extracomment>
        <translation>Tevrin-Tagesspiel %1 · %2 × %2 · %3 Züge (kürzeste Lösung: %4) · %5</translation>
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
        <translation>Rolle die farbigen Kugeln
in die passenden Mulden!</translation>
    </message>
    <message>
        <source>Please visit the program&apos;s homepage
for the latest updates.</source>
        <translation>Neue Versionen gibt es auf
der Homepage des Programms.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Best times:</source>
        <translation>Bestzeiten:</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Tevrin</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>Select game</source>
        <translation>Spiel wählen</translation>
    </message>
    <message>
        <source>Board size:</source>
        <translation>Brettgröße:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Schwierigkeit:</translation>
    </message>
    <message>
        <source>New random game</source>
        <translation>Neues Zufallsspiel</translation>
    </message>
    <message>
        <source>Fewest moves:</source>
        <translation>Wenigste Züge:</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1 (DISPLAY is not set)</source>
        <translation>%1 (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>%1 (XDG_RUNTIME_DIR is not set)</source>
        <translation>%1 (XDG_RUNTIME_DIR ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>%1 (socket %2)</source>
        <translation>%1 (Socket %2)</translation>
    </message>
    <message>
        <source>%1 nor %2</source>
        <translation>%1 noch %2</translation>
    </message>
    <message>
        <source>cannot reach the display %1</source>
        <translation>die Anzeige %1 ist nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <translation>%1 ist ein Verweis auf %2, das es nicht gibt</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is %3, not a file</source>
        <translation>%1 ist ein Verweis auf %2, und das ist %3, keine Datei</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>%1 is %2, not a file</source>
        <translation>%1 ist %2, keine Datei</translation>
    </message>
    <message>
        <source>the folder %1 is read-only</source>
        <translation>der Ordner %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>a new file cannot be made in the folder %1: %2</source>
        <translation>im Ordner %1 lässt sich keine neue Datei anlegen: %2</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>eine Datei</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a file of no known kind</source>
        <translation>eine Datei unbekannter Art</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>%1 ließ sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>%1 lässt sich nicht ersetzen: %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <source>%1, not a folder</source>
        <translation>%1, kein Ordner</translation>
    </message>
    <message>
        <source>%1, so the folder %2 cannot be made</source>
        <translation>%1, daher lässt sich der Ordner %2 nicht anlegen</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>der Ordner %1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>the note %1 cannot be made: %2</source>
        <translation>die Notiz %1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>the play record %1</source>
        <translation>der Spielstand %1</translation>
    </message>
    <message>
        <source>the lock %1</source>
        <translation>die Sperrdatei %1</translation>
    </message>
    <message>
        <source>%1 cannot be taken: %2</source>
        <translation>%1 lässt sich nicht belegen: %2</translation>
    </message>
    <message>
        <source>the play record %1 is larger than %2 MB</source>
        <translation>der Spielstand %1 ist größer als %2 MB</translation>
    </message>
    <message>
        <source>the play record %1 cannot be written: %2</source>
        <translation>der Spielstand %1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>the history of wins %1</source>
        <translation>der Verlauf der Siege %1</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>die Datei %1</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>no such file</source>
        <translation>die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a device, not a plain file</source>
        <translation>ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>a pipe, not a plain file</source>
        <translation>eine Pipe, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>a socket, not a plain file</source>
        <translation>ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>too large: %1.%2 MB, more than the %3 MB a game file may hold</source>
        <translation>zu groß: %1,%2 MB, mehr als die %3 MB, die eine Spieldatei haben darf</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>Lesefehler: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>sie hat sich beim Lesen geändert</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <source>no game in it</source>
        <translation>kein Spiel darin</translation>
    </message>
    <message>
        <source>no line in it</source>
        <translation>keine Zeile darin</translation>
    </message>
</context>
<context>
    <name>KeptPlay</name>
    <message>
        <source>the record is empty</source>
        <translation>die Aufzeichnung ist leer</translation>
    </message>
    <message>
        <source>the record is too large</source>
        <translation>die Aufzeichnung ist zu groß</translation>
    </message>
    <message>
        <source>the record is cut short</source>
        <translation>die Aufzeichnung ist unvollständig</translation>
    </message>
    <message>
        <source>the record is damaged</source>
        <translation>die Aufzeichnung ist beschädigt</translation>
    </message>
    <message>
        <source>the record was written by a later version of Tevrin</source>
        <translation>die Aufzeichnung stammt von einer neueren Version von Tevrin</translation>
    </message>
    <message>
        <source>its game is not a game</source>
        <translation>das Spiel der Aufzeichnung ist kein gültiges Spiel</translation>
    </message>
    <message>
        <source>the key of its best times does not fit its game</source>
        <translation>der Schlüssel der Bestzeiten passt nicht zum Spiel</translation>
    </message>
    <message>
        <source>its moves do not follow the rules</source>
        <translation>die Züge folgen nicht den Regeln</translation>
    </message>
    <message>
        <source>its clock is out of range</source>
        <translation>die Uhr liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>its turns of the view are out of range</source>
        <translation>die Drehung der Ansicht liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>its place in the list is out of range</source>
        <translation>der Platz in der Liste liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>the path of its game file is empty</source>
        <translation>der Pfad der Spieldatei ist leer</translation>
    </message>
    <message>
        <source>the path of its game file holds a NUL byte</source>
        <translation>der Pfad der Spieldatei enthält ein NUL-Byte</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>character %1</source>
        <translation>Zeichen %1</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>ein Leerzeichen</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>ein Tabulator</translation>
    </message>
    <message>
        <source>a NUL byte</source>
        <translation>ein NUL-Byte</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation>Byte 0x%1</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>the start row of the red ball</source>
        <translation>die Startzeile der roten Kugel</translation>
    </message>
    <message>
        <source>the start column of the red ball</source>
        <translation>die Startspalte der roten Kugel</translation>
    </message>
    <message>
        <source>the start row of the green ball</source>
        <translation>die Startzeile der grünen Kugel</translation>
    </message>
    <message>
        <source>the start column of the green ball</source>
        <translation>die Startspalte der grünen Kugel</translation>
    </message>
    <message>
        <source>the start row of the blue ball</source>
        <translation>die Startzeile der blauen Kugel</translation>
    </message>
    <message>
        <source>the start column of the blue ball</source>
        <translation>die Startspalte der blauen Kugel</translation>
    </message>
    <message>
        <source>the row of the red slot</source>
        <translation>die Zeile der roten Mulde</translation>
    </message>
    <message>
        <source>the column of the red slot</source>
        <translation>die Spalte der roten Mulde</translation>
    </message>
    <message>
        <source>the row of the green slot</source>
        <translation>die Zeile der grünen Mulde</translation>
    </message>
    <message>
        <source>the column of the green slot</source>
        <translation>die Spalte der grünen Mulde</translation>
    </message>
    <message>
        <source>the row of the blue slot</source>
        <translation>die Zeile der blauen Mulde</translation>
    </message>
    <message>
        <source>the column of the blue slot</source>
        <translation>die Spalte der blauen Mulde</translation>
    </message>
    <message>
        <source>all three balls start on one cell, %1</source>
        <translation>alle drei Kugeln beginnen auf demselben Feld, %1</translation>
    </message>
    <message>
        <source>all three slots are on one cell, %1</source>
        <translation>alle drei Mulden liegen auf demselben Feld, %1</translation>
    </message>
    <message>
        <source>the red and the green ball start on one cell, %1</source>
        <translation>die rote und die grüne Kugel beginnen auf demselben Feld, %1</translation>
    </message>
    <message>
        <source>the red and the green slot are on one cell, %1</source>
        <translation>die rote und die grüne Mulde liegen auf demselben Feld, %1</translation>
    </message>
    <message>
        <source>the red and the blue ball start on one cell, %1</source>
        <translation>die rote und die blaue Kugel beginnen auf demselben Feld, %1</translation>
    </message>
    <message>
        <source>the red and the blue slot are on one cell, %1</source>
        <translation>die rote und die blaue Mulde liegen auf demselben Feld, %1</translation>
    </message>
    <message>
        <source>the green and the blue ball start on one cell, %1</source>
        <translation>die grüne und die blaue Kugel beginnen auf demselben Feld, %1</translation>
    </message>
    <message>
        <source>the green and the blue slot are on one cell, %1</source>
        <translation>die grüne und die blaue Mulde liegen auf demselben Feld, %1</translation>
    </message>
    <message>
        <source>the rest of a line longer than %1 characters, from its character %2</source>
        <translation>der Rest einer Zeile mit mehr als %1 Zeichen, ab ihrem Zeichen %2</translation>
    </message>
    <message>
        <source>not a game line</source>
        <translation>keine Spielzeile</translation>
    </message>
    <message>
        <source>%1 (%2) is a NUL byte, not %3</source>
        <translation>%1 (%2) ist ein NUL-Byte statt %3</translation>
    </message>
    <message>
        <source>the line ends after %1 characters: %2 (%3) is missing</source>
        <translation>die Zeile endet nach %1 Zeichen: %2 (%3) fehlt</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>die Zeile ist leer</translation>
    </message>
    <message>
        <source>the line begins with %1, not with its size digit 3, 5 or 7</source>
        <translation>das erste Zeichen der Zeile ist %1, nicht ihre Größenziffer 3, 5 oder 7</translation>
    </message>
    <message>
        <source>the size digit is %1, not 3, 5 or 7</source>
        <translation>die Größenziffer ist %1, nicht 3, 5 oder 7</translation>
    </message>
    <message>
        <source>a digit from 0 to %1</source>
        <translation>einer Ziffer von 0 bis %1</translation>
    </message>
    <message>
        <source>%1 (%2) is %3, not a digit from 0 to %4</source>
        <translation>%1 (%2) ist %3, keine Ziffer von 0 bis %4</translation>
    </message>
    <message>
        <source>%1 is %2, the board has rows 0 to %3</source>
        <translation>%1 ist %2, das Brett hat die Zeilen 0 bis %3</translation>
    </message>
    <message>
        <source>%1 is %2, the board has columns 0 to %3</source>
        <translation>%1 ist %2, das Brett hat die Spalten 0 bis %3</translation>
    </message>
    <message>
        <source>passage digit %1 of %2</source>
        <translation>die Durchgangsziffer %1 von %2</translation>
    </message>
    <message>
        <source>the line ends after %1 characters: %2 (%3) is missing: a %4 board needs %5</source>
        <translation>die Zeile endet nach %1 Zeichen: %2 (%3) fehlt: ein Brett %4 braucht %5</translation>
    </message>
    <message>
        <source>a hexadecimal digit</source>
        <translation>einer Hexadezimalziffer</translation>
    </message>
    <message>
        <source>%1 (%2) is %3: a %4 board needs %5 passage digits</source>
        <translation>%1 (%2) ist %3: ein Brett %4 braucht %5 Durchgangsziffern</translation>
    </message>
    <message>
        <source>%1 (%2) is %3, not a hexadecimal digit</source>
        <translation>%1 (%2) ist %3, keine Hexadezimalziffer</translation>
    </message>
    <message>
        <source>%1 (%2) opens the cell at %3 to the right, off the board: the game drops that passage, so the line does not begin with its key</source>
        <translation>%1 (%2) öffnet das Feld bei %3 nach rechts, über den Rand des Bretts: das Spiel lässt diesen Durchgang weg, die Zeile beginnt also nicht mit ihrem Schlüssel</translation>
    </message>
    <message>
        <source>%1 (%2) opens the cell at %3 downward, off the board: the game drops that passage, so the line does not begin with its key</source>
        <translation>%1 (%2) öffnet das Feld bei %3 nach unten, über den Rand des Bretts: das Spiel lässt diesen Durchgang weg, die Zeile beginnt also nicht mit ihrem Schlüssel</translation>
    </message>
    <message>
        <source>no blank or tab between the passage digits and the name: %1 is %2 (a %3 board takes %4 passage digits: one too many, or the wrong size digit?)</source>
        <translation>kein Leerzeichen oder Tabulator zwischen den Durchgangsziffern und dem Namen: %1 ist %2 (ein Brett %3 hat %4 Durchgangsziffern: eine zu viel oder die falsche Größenziffer?)</translation>
    </message>
    <message>
        <source>no blank or tab between the passage digits and the name: %1 is %2</source>
        <translation>kein Leerzeichen oder Tabulator zwischen den Durchgangsziffern und dem Namen: %1 ist %2</translation>
    </message>
    <message>
        <source>a NUL byte at %1: the game reads the line only up to it</source>
        <translation>ein NUL-Byte bei %1: das Spiel liest die Zeile nur bis dorthin</translation>
    </message>
    <message>
        <source>the name is missing</source>
        <translation>der Name fehlt</translation>
    </message>
    <message>
        <source>the rest of a line longer than %1 characters, from its character %2: %3</source>
        <translation>der Rest einer Zeile mit mehr als %1 Zeichen, ab ihrem Zeichen %2: %3</translation>
    </message>
    <message>
        <source>%1 (the line is longer than %2 characters: the game reads it in pieces of %2)</source>
        <translation>%1 (die Zeile ist länger als %2 Zeichen: das Spiel liest sie in Stücken zu %2)</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters: the game reads its first %1 as this game and the rest as further lines</source>
        <translation>die Zeile ist länger als %1 Zeichen: das Spiel liest ihre ersten %1 als dieses Spiel und den Rest als weitere Zeilen</translation>
    </message>
    <message>
        <source>binary data: a NUL byte on line %1; the rest is not checked</source>
        <translation>Binärdaten: ein NUL-Byte in Zeile %1; der Rest wird nicht geprüft</translation>
    </message>
</context>
<context>
    <name>LevelSets</name>
    <message>
        <source>Built-in levels</source>
        <translation>Eingebaute Level</translation>
    </message>
    <message>
        <source>no set of that name ships with the game</source>
        <translation>keine Sammlung dieses Namens gehört zum Spiel</translation>
    </message>
</context>
<context>
    <name>LoadCommand</name>
    <message>
        <source>Tevrin files</source>
        <translation>Tevrin-Dateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Bad file!</source>
        <translation>Ungültige Datei!</translation>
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
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New random &amp;game...</source>
        <translation>Neues &amp;Zufallsspiel...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>Neu be&amp;ginnen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>Lö&amp;sen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>N&amp;ext game</source>
        <translation>Nä&amp;chstes Spiel</translation>
    </message>
    <message>
        <source>&amp;Copy game</source>
        <translation>Spiel &amp;kopieren</translation>
    </message>
    <message>
        <source>Pas&amp;te game</source>
        <translation>Spiel ein&amp;fügen</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Built-in levels</source>
        <translation>&amp;Eingebaute Level</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;X-flip</source>
        <translation>&amp;Waagrecht spiegeln</translation>
    </message>
    <message>
        <source>&amp;Y-flip</source>
        <translation>&amp;Senkrecht spiegeln</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Drehen</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>&amp;Black &amp;&amp; white</source>
        <translation>S&amp;chwarzweiß</translation>
    </message>
    <message>
        <source>&amp;Marks</source>
        <translation>&amp;Markierungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Tevrin</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>&amp;Homepage</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Smooth motion</source>
        <translation>Flüssige &amp;Animation</translation>
    </message>
    <message>
        <source>Move speed: &amp;Normal</source>
        <translation>Zugtempo: &amp;Normal</translation>
    </message>
    <message>
        <source>Move speed: &amp;Instant</source>
        <translation>Zugtempo: S&amp;ofort</translation>
    </message>
    <message>
        <source>Move speed: F&amp;ast</source>
        <translation>Zugtempo: Schne&amp;ll</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>St&amp;atistik...</translation>
    </message>
    <message>
        <source>Dail&amp;y game</source>
        <translation>Tagessp&amp;iel</translation>
    </message>
    <message>
        <source>C&amp;opy result</source>
        <translation>Ergebnis k&amp;opieren</translation>
    </message>
    <message>
        <source>Le&amp;vel sets...</source>
        <translation>Level-Sa&amp;mmlungen...</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>cannot make the picture for %1</source>
        <translation>das Bild für %1 lässt sich nicht erstellen</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cannot write the picture to %1: %2</source>
        <translation>das Bild lässt sich nicht nach %1 schreiben: %2</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>no working copy of the profile can be made in %1: %2</source>
        <translation>in %1 lässt sich keine Arbeitskopie des Profils anlegen: %2</translation>
    </message>
    <message>
        <source>the profile %1</source>
        <translation>das Profil %1</translation>
    </message>
    <message>
        <source>the working copy %1 of the profile</source>
        <translation>die Arbeitskopie %1 des Profils</translation>
    </message>
    <message>
        <source>the working copy %1 of the profile cannot be written</source>
        <translation>die Arbeitskopie %1 des Profils lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>the lock %1</source>
        <translation>die Sperrdatei %1</translation>
    </message>
    <message>
        <source>left by host %1, process %2</source>
        <translation>hinterlassen von Rechner %1, Prozess %2</translation>
    </message>
    <message>
        <source>left over</source>
        <translation>übrig geblieben</translation>
    </message>
    <message>
        <source>another copy of the game (host %1, process %2) held the lock %3 too long</source>
        <translation>ein anderes Exemplar des Spiels (Rechner %1, Prozess %2) hielt die Sperrdatei %3 zu lange</translation>
    </message>
    <message>
        <source>another copy of the game held the lock %1 too long</source>
        <translation>ein anderes Exemplar des Spiels hielt die Sperrdatei %1 zu lange</translation>
    </message>
    <message>
        <source>the folder %1 is read-only, so the lock %2 cannot be made</source>
        <translation>der Ordner %1 ist schreibgeschützt, daher lässt sich die Sperrdatei %2 nicht anlegen</translation>
    </message>
    <message>
        <source>the lock %1 cannot be made: %2</source>
        <translation>die Sperrdatei %1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>the lock %1, %2, cannot be removed: %3</source>
        <translation>die Sperrdatei %1, %2, lässt sich nicht entfernen: %3</translation>
    </message>
</context>
<context>
    <name>SceneContext</name>
    <message>
        <source>the EGL driver offers no desktop OpenGL.</source>
        <translation>der EGL-Treiber bietet kein Desktop-OpenGL.</translation>
    </message>
    <message>
        <source>the EGL driver cannot make a context current without a surface.</source>
        <translation>der EGL-Treiber kann einen Kontext nicht ohne Fläche aktivieren.</translation>
    </message>
    <message>
        <source>no desktop OpenGL compatibility context could be created.</source>
        <translation>es ließ sich kein Desktop-OpenGL-Kompatibilitätskontext erstellen.</translation>
    </message>
    <message>
        <source>the OpenGL context could not be made current.</source>
        <translation>der OpenGL-Kontext ließ sich nicht aktivieren.</translation>
    </message>
    <message>
        <source>the OpenGL driver has no usable 400 x 400 framebuffer object.</source>
        <translation>der OpenGL-Treiber hat kein nutzbares Framebuffer-Objekt von 400 x 400.</translation>
    </message>
    <message>
        <source>no EGL display could be initialised (is an EGL driver installed?).</source>
        <translation>kein EGL-Display ließ sich initialisieren (ist ein EGL-Treiber installiert?).</translation>
    </message>
    <message>
        <source>No OpenGL context for the 3D view: %1</source>
        <translation>Kein OpenGL-Kontext für die 3D-Ansicht: %1</translation>
    </message>
</context>
<context>
    <name>SceneTexts</name>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Paused where you left off: P or a move key plays on.</source>
        <translation>Pausiert: weiter mit P oder einer Richtungstaste.</translation>
    </message>
</context>
<context>
    <name>Screenshot</name>
    <message>
        <source>Bad file! %1</source>
        <translation>Ungültige Datei! %1</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Reading games… %1 %</source>
        <translation>Spiele werden gelesen… %1 %</translation>
    </message>
    <message>
        <source>Making a random game…</source>
        <translation>Zufallsspiel wird erzeugt…</translation>
    </message>
    <message>
        <source>Searching for a hint…</source>
        <translation>Tipp wird gesucht…</translation>
    </message>
    <message>
        <source>Next game: %1</source>
        <translation>Nächstes Spiel: %1</translation>
    </message>
    <message>
        <source>No game could be made this time: please try again.</source>
        <translation>Diesmal entstand kein Spiel: bitte noch einmal versuchen.</translation>
    </message>
    <message>
        <source>The clipboard holds no game line.</source>
        <translation>Die Zwischenablage enthält keine Spielzeile.</translation>
    </message>
    <message>
        <source>No way to the goal from here: undo or restart</source>
        <translation>Kein Weg mehr zum Ziel: Rückgängig oder neu beginnen</translation>
    </message>
    <message>
        <source>This game has no solution</source>
        <translation>Dieses Spiel hat keine Lösung</translation>
    </message>
    <message>
        <source>Moves %1 · No solution</source>
        <translation>Züge %1 · Keine Lösung</translation>
    </message>
    <message>
        <source>Moves %1 · Shortest %2</source>
        <translation>Züge %1 · Minimum %2</translation>
    </message>
    <message>
        <source>Your time could not be saved: %1.</source>
        <translation>Die Zeit konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>Your play could not be kept for the next start: %1.</source>
        <translation>Deine Partie konnte nicht für den nächsten Start aufbewahrt werden: %1.</translation>
    </message>
    <message>
        <source>The game file %1 could not be read again (%2): the built-in levels are the list.</source>
        <translation>Die Spieldatei %1 konnte nicht erneut gelesen werden (%2): Die eingebauten Level sind die Liste.</translation>
    </message>
    <message>
        <source>The game file %1 no longer holds the game in play: the built-in levels are the list.</source>
        <translation>Die Spieldatei %1 enthält das laufende Spiel nicht mehr: Die eingebauten Level sind die Liste.</translation>
    </message>
    <message>
        <source>The last play could not be restored: %1.</source>
        <translation>Die letzte Partie konnte nicht wiederhergestellt werden: %1.</translation>
    </message>
    <message>
        <source>its game file %1 is %2, not a file</source>
        <translation>ihre Spieldatei %1 ist %2, keine Datei</translation>
    </message>
    <message>
        <source>Reading the statistics…</source>
        <translation>Statistik wird gelesen…</translation>
    </message>
    <message>
        <source>Your win could not be added to the history of wins: %1.</source>
        <translation>Dein Sieg konnte nicht in die Liste der Siege eingetragen werden: %1.</translation>
    </message>
    <message>
        <source>%1 · %2 of %3</source>
        <translation>%1 · %2 von %3</translation>
    </message>
    <message>
        <source>The result is on the clipboard.</source>
        <translation>Das Ergebnis liegt in der Zwischenablage.</translation>
    </message>
    <message>
        <source>Looking for level sets…</source>
        <translation>Level-Sammlungen werden gesucht…</translation>
    </message>
</context>
<context>
    <name>Thumbnail</name>
    <message>
        <source>No solution</source>
        <translation>Keine Lösung</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>Below a game&apos;s picture: its best time, then the player who holds it.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message numerus="yes">
        <source>%n move</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Zug</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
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
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Zug</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
    <message>
        <source>No wins of this game yet.</source>
        <translation>Dieses Spiel wurde noch nicht gewonnen.</translation>
    </message>
    <message numerus="yes">
        <source>%n win of this game, by date:</source>
        <translation>
            <numerusform>%n Sieg in diesem Spiel, nach Datum:</numerusform>
            <numerusform>%n Sieg in diesem Spiel, nach Datum:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wins of this game, by date:</source>
        <translation>
            <numerusform>%n Sieg in diesem Spiel, nach Datum:</numerusform>
            <numerusform>%n Siege in diesem Spiel, nach Datum:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, time %2, %3</source>
        <extracomment>A win on the chart: its date, its time on the clock, its moves (&quot;14 moves&quot;).</extracomment>
        <translation>%1, Zeit %2, %3</translation>
    </message>
    <message>
        <source>%1, optimal</source>
        <extracomment>A win in the fewest moves any solution takes.</extracomment>
        <translation>%1, optimal</translation>
    </message>
    <message>
        <source>%1, with help</source>
        <extracomment>A win with Hint or Solve.</extracomment>
        <translation>%1, mit Hilfe</translation>
    </message>
    <message>
        <source>Chart of this game&apos;s wins</source>
        <translation>Diagramm der Siege in diesem Spiel</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>With help</source>
        <translation>Mit Hilfe</translation>
    </message>
</context>
</TS>
