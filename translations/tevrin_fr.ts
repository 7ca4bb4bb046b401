<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CHowToPlayDlg</name>
    <message>
        <source>Arrow keys</source>
        <translation>Touches fléchées</translation>
    </message>
    <message>
        <source>tilt the board up, down, left or right</source>
        <translation>incliner le plateau vers le haut, le bas, la gauche ou la droite</translation>
    </message>
    <message>
        <source>A click on the board</source>
        <translation>Un clic sur le plateau</translation>
    </message>
    <message>
        <source>tilts toward the side clicked: the diagonals cut the board into four triangles. The click that brings the window to the front only does that.</source>
        <translation>incliner le plateau du côté cliqué&#xa0;: les diagonales le découpent en quatre triangles. Le clic qui ramène la fenêtre au premier plan ne fait que cela.</translation>
    </message>
    <message>
        <source>undo the last move; after Restart, the whole play before it</source>
        <translation>annuler le dernier coup&#xa0;; après Recommencer, toute la partie d’avant</translation>
    </message>
    <message>
        <source>redo what Undo took back</source>
        <translation>rétablir ce qu’Annuler a défait</translation>
    </message>
    <message>
        <source>restart the game</source>
        <translation>recommencer la partie</translation>
    </message>
    <message>
        <source>a hint: an arrow shows which way to tilt next</source>
        <translation>un indice&#xa0;: une flèche montre de quel côté incliner ensuite</translation>
    </message>
    <message>
        <source>pause; P again or an arrow key goes on</source>
        <translation>pause&#xa0;; P à nouveau ou une touche fléchée reprend la partie</translation>
    </message>
    <message>
        <source>the next game, once the list offers it</source>
        <translation>la partie suivante, dès que la liste la propose</translation>
    </message>
    <message>
        <source>choose a game from the thumbnails</source>
        <translation>choisir une partie parmi les vignettes</translation>
    </message>
    <message>
        <source>load a game file</source>
        <translation>charger un fichier de parties</translation>
    </message>
    <message>
        <source>copy the game as a game line, play the game line pasted</source>
        <translation>copier la partie sous forme de ligne de partie, jouer la ligne de partie collée</translation>
    </message>
    <message>
        <source>marks: a letter on each ball and slot</source>
        <translation>repères&#xa0;: une lettre sur chaque bille et chaque trou</translation>
    </message>
    <message>
        <source>this page</source>
        <translation>cette page</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>How to play Tevrin</source>
        <translation>Comment jouer à Tevrin</translation>
    </message>
    <message>
        <source>The goal.</source>
        <translation>Le but.</translation>
    </message>
    <message>
        <source>The board holds three balls, red, green and blue, and three slots of the same colours. Bring each ball into the slot of its own colour.</source>
        <translation>Le plateau porte trois billes, une rouge, une verte et une bleue, et trois trous des mêmes couleurs. Amenez chaque bille dans le trou de sa couleur.</translation>
    </message>
    <message>
        <source>The moves.</source>
        <translation>Les coups.</translation>
    </message>
    <message>
        <source>Tilt the board and every ball rolls one cell that way at once. A ball stays where a wall stands in front of it, or where the ball in front of it has itself stopped; a row of balls moves as a whole when its front ball can move.</source>
        <translation>Inclinez le plateau et toutes les billes roulent à la fois d’une case de ce côté. Une bille s’arrête là où un mur se dresse devant elle, ou là où la bille qui la précède s’est elle-même arrêtée&#xa0;; une rangée de billes avance d’un bloc quand sa bille de tête peut avancer.</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Clavier et souris</translation>
    </message>
    <message>
        <source>The clock and the best times</source>
        <translation>L’horloge et les meilleurs temps</translation>
    </message>
    <message>
        <source>The clock at the bottom right runs from the start of a game until you win; paused spans do not count. The three best times of every game are kept with the players&apos; names: a time among them asks for your name. A game won with Hint or Solve is won, but its time is not recorded. The status bar counts your moves against a shortest solution.</source>
        <translation>L’horloge en bas à droite tourne du début d’une partie jusqu’à votre victoire&#xa0;; les pauses ne comptent pas. Les trois meilleurs temps de chaque partie sont conservés avec le nom des joueurs&#xa0;: si votre temps en fait partie, votre nom vous est demandé. Une partie gagnée avec Indice ou Résoudre est bien gagnée, mais son temps n’est pas enregistré. La barre d’état compare vos coups à ceux d’une solution la plus courte.</translation>
    </message>
    <message>
        <source>Game &gt; New offers every game up to the first one you have not solved yet; a game that cannot be solved is marked and never holds the list back.</source>
        <translation>Partie &gt; Nouvelle propose toutes les parties jusqu’à la première que vous n’avez pas encore résolue&#xa0;; une partie impossible à résoudre est signalée et ne bloque jamais la liste.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>X-flip mirrors the game top to bottom, Y-flip left to right, Rotate turns it a quarter turn, with every move you made. Color and Black &amp; white switch between coloured balls and grey ones; Marks (M) puts a letter R, G or B on each ball and in each slot, for anyone who tells the colours apart badly. Both choices are kept.</source>
        <extracomment>R, G and B are the letters the game draws on the balls and slots in every language.</extracomment>
        <translation>Miroir horizontal retourne la partie de haut en bas, Miroir vertical de gauche à droite, Tourner la fait pivoter d’un quart de tour, avec tous les coups joués. Couleur et Noir et blanc passent de billes colorées à des billes grises&#xa0;; Repères (M) inscrit une lettre R (rouge), G (vert, «&#xa0;green&#xa0;» en anglais) ou B (bleu) sur chaque bille et dans chaque trou, pour qui distingue mal les couleurs. Les deux choix sont conservés.</translation>
    </message>
    <message>
        <source>Where the records are kept</source>
        <translation>Où les records sont conservés</translation>
    </message>
    <message>
        <source>In the file %1. Deleting it forgets every record.</source>
        <extracomment>%1 is the profile&apos;s path, the same in every language.</extracomment>
        <translation>Dans le fichier %1. Le supprimer efface tous les records.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
</context>
<context>
    <name>CNewRandomGameDlg</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1: %2 to %3 moves</source>
        <extracomment>A difficulty and its range of shortest-solution lengths: &quot;Easy: 4 to 8 moves&quot;.</extracomment>
        <translation>%1&#xa0;: de %2 à %3 coups</translation>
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
        <translation>Partie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Solved with help: the time is not recorded.</source>
        <translation>Résolu avec de l’aide&#xa0;: le temps n’est pas enregistré.</translation>
    </message>
    <message>
        <source>Your time: %1</source>
        <translation>Votre temps&#xa0;: %1</translation>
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
        <translation>Roulez les billes de couleur
dans les trous assortis&#xa0;!</translation>
    </message>
    <message>
        <source>Please visit the program&apos;s homepage
for the latest updates.</source>
        <translation>Retrouvez les mises à jour
sur le site du programme.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Best times:</source>
        <translation>Meilleurs temps&#xa0;:</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>Select game</source>
        <translation>Choisir une partie</translation>
    </message>
    <message>
        <source>Board size:</source>
        <translation>Taille du plateau&#xa0;:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Difficulté&#xa0;:</translation>
    </message>
    <message>
        <source>New random game</source>
        <translation>Nouvelle partie aléatoire</translation>
    </message>
</context>
<context>
    <name>LoadCommand</name>
    <message>
        <source>Tevrin files</source>
        <translation>Fichiers Tevrin</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Bad file!</source>
        <translation>Fichier invalide&#xa0;!</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Under &quot;Bad file!&quot;: the file&apos;s name, then why it holds no game.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Thumbnail</name>
    <message>
        <source>No solution</source>
        <translation>Aucune solution</translation>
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
