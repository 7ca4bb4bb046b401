<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</context>
<context>
    <name>SceneTexts</name>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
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
</context>
<context>
    <name>std</name>
    <message>
        <source>no working copy of the profile can be made in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
