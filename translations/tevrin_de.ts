<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</context>
<context>
    <name>std</name>
    <message>
        <source>no working copy of the profile can be made in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
