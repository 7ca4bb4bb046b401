<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
</context>
<context>
    <name>SceneTexts</name>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
</context>
<context>
    <name>Screenshot</name>
    <message>
        <source>Bad file! %1</source>
        <translation>Błędny plik! %1</translation>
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
</context>
<context>
    <name>std</name>
    <message>
        <source>no working copy of the profile can be made in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
