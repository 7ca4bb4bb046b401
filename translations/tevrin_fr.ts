<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CGameApp</name>
    <message>
        <source>Tevrin cannot draw its board: %1</source>
        <translation>Tevrin ne peut pas dessiner son plateau : %1</translation>
    </message>
    <message>
        <source>New here? Help &gt; How to play (F1)</source>
        <translation>Nouveau ? Aide &gt; Comment jouer (F1)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle</translation>
    </message>
    <message>
        <source>New random &amp;game...</source>
        <translation>Nouvelle partie aléa&amp;toire...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>Re&amp;commencer</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>Ré&amp;soudre</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>N&amp;ext game</source>
        <translation>Partie s&amp;uivante</translation>
    </message>
    <message>
        <source>&amp;Copy game</source>
        <translation>C&amp;opier la partie</translation>
    </message>
    <message>
        <source>Pas&amp;te game</source>
        <translation>Co&amp;ller la partie</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>C&amp;harger</translation>
    </message>
    <message>
        <source>&amp;Built-in levels</source>
        <translation>Ni&amp;veaux intégrés</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;X-flip</source>
        <translation>Miroir &amp;horizontal</translation>
    </message>
    <message>
        <source>&amp;Y-flip</source>
        <translation>Miroir &amp;vertical</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Tourner</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Couleur</translation>
    </message>
    <message>
        <source>&amp;Black &amp;&amp; white</source>
        <translation>&amp;Noir et blanc</translation>
    </message>
    <message>
        <source>&amp;Marks</source>
        <translation>&amp;Repères</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos de Tevrin</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>Page d’&amp;accueil</translation>
    </message>
</context>
<context>
    <name>SceneTexts</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
</context>
<context>
    <name>Screenshot</name>
    <message>
        <source>Bad file! %1</source>
        <translation>Fichier incorrect ! %1</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Reading games… %1 %</source>
        <translation>Lecture des parties… %1 %</translation>
    </message>
    <message>
        <source>Making a random game…</source>
        <translation>Création d’une partie aléatoire…</translation>
    </message>
    <message>
        <source>Searching for a hint…</source>
        <translation>Recherche d’un indice…</translation>
    </message>
    <message>
        <source>Next game: %1</source>
        <translation>Partie suivante : %1</translation>
    </message>
    <message>
        <source>No game could be made this time: please try again.</source>
        <translation>Aucune partie n’a pu être créée : veuillez réessayer.</translation>
    </message>
    <message>
        <source>The clipboard holds no game line.</source>
        <translation>Le presse-papiers ne contient aucune ligne de partie.</translation>
    </message>
    <message>
        <source>No way to the goal from here: undo or restart</source>
        <translation>Plus de chemin vers le but : annulez ou recommencez</translation>
    </message>
    <message>
        <source>This game has no solution</source>
        <translation>Cette partie n’a aucune solution</translation>
    </message>
    <message>
        <source>Moves %1 · No solution</source>
        <translation>Coups %1 · Aucune solution</translation>
    </message>
    <message>
        <source>Moves %1 · Shortest %2</source>
        <translation>Coups %1 · Minimum %2</translation>
    </message>
    <message>
        <source>Your time could not be saved: %1.</source>
        <translation>Le temps n’a pas pu être enregistré : %1.</translation>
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
