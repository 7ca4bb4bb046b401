<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AuthorTools</name>
    <message numerus="yes">
        <source>%n move</source>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coup</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n position</source>
        <translation>
            <numerusform>%n position</numerusform>
            <numerusform>%n position</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n positions</source>
        <translation>
            <numerusform>%n position</numerusform>
            <numerusform>%n positions</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (the game loads this line anyway)</source>
        <translation>%1 (le jeu charge quand même cette ligne)</translation>
    </message>
    <message>
        <source>not a game: %1</source>
        <translation>pas une partie&#xa0;: %1</translation>
    </message>
    <message>
        <source>shortest solution %1 (%2)</source>
        <extracomment>Follows &quot;ok, &quot;, which is not translated: a script reads it. %1: &quot;14 moves&quot;, %2: the game&apos;s name.</extracomment>
        <translation>solution la plus courte en %1 (%2)</translation>
    </message>
    <message>
        <source>no solution (%1)</source>
        <translation>aucune solution (%1)</translation>
    </message>
    <message>
        <source>already solved at the start (%1)</source>
        <translation>déjà résolue au départ (%1)</translation>
    </message>
    <message>
        <source>same key as line %1: they share best times (%2)</source>
        <translation>même clé que la ligne %1&#xa0;: elles partagent leurs meilleurs temps (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n game</source>
        <translation>
            <numerusform>%n partie</numerusform>
            <numerusform>%n partie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n partie</numerusform>
            <numerusform>%n parties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n solvable</source>
        <translation>
            <numerusform>%n soluble</numerusform>
            <numerusform>%n solubles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without solution</source>
        <translation>
            <numerusform>%n sans solution</numerusform>
            <numerusform>%n sans solution</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a game</source>
        <translation>
            <numerusform>%n qui n’est pas une partie</numerusform>
            <numerusform>%n qui n’est pas une partie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not games</source>
        <translation>
            <numerusform>%n qui n’est pas une partie</numerusform>
            <numerusform>%n qui ne sont pas des parties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already solved at the start</source>
        <translation>
            <numerusform>%n déjà résolue au départ</numerusform>
            <numerusform>%n déjà résolues au départ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n key of an earlier line</source>
        <translation>
            <numerusform>%n clé d’une ligne précédente</numerusform>
            <numerusform>%n clé d’une ligne précédente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys of an earlier line</source>
        <translation>
            <numerusform>%n clé d’une ligne précédente</numerusform>
            <numerusform>%n clés de lignes précédentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file without a line</source>
        <translation>
            <numerusform>%n fichier sans ligne</numerusform>
            <numerusform>%n fichier sans ligne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files without a line</source>
        <translation>
            <numerusform>%n fichier sans ligne</numerusform>
            <numerusform>%n fichiers sans ligne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file not read</source>
        <translation>
            <numerusform>%n fichier non lu</numerusform>
            <numerusform>%n fichier non lu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not read</source>
        <translation>
            <numerusform>%n fichier non lu</numerusform>
            <numerusform>%n fichiers non lus</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Load would say &quot;Bad file!&quot;)</source>
        <translation>%1 (Charger dirait «&#xa0;Fichier invalide&#xa0;!&#xa0;»)</translation>
    </message>
    <message>
        <source>stops here: %1</source>
        <translation>arrêt ici&#xa0;: %1</translation>
    </message>
    <message>
        <source>--check needs at least one game file</source>
        <translation>--check a besoin d’au moins un fichier de parties</translation>
    </message>
    <message>
        <source>--solve needs a game line</source>
        <translation>--solve a besoin d’une ligne de partie</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>attention&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 searched</source>
        <translation>exploration de %1</translation>
    </message>
    <message>
        <source>%1, %2 searched</source>
        <translation>%1, exploration de %2</translation>
    </message>
    <message>
        <source>the size of --generate must be 3, 5 or 7, not &apos;%1&apos;</source>
        <translation>la taille de --generate doit être 3, 5 ou 7, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the count of --generate must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>le nombre de --generate doit être un entier de 1 à %1, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--min-moves must be a whole number of at least 1, not &apos;%1&apos;</source>
        <translation>--min-moves doit être un entier d’au moins 1, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no %1 game is known to need more than %2 moves (the longest found by searching), so --min-moves %3 cannot be met</source>
        <translation>on ne connaît aucune partie en %1 qui demande plus de %2 coups (la plus longue trouvée en cherchant)&#xa0;: --min-moves %3 est donc impossible</translation>
    </message>
    <message>
        <source>--seed must be a whole number from 0 to %1, not &apos;%2&apos;</source>
        <translation>--seed doit être un entier de 0 à %1, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--seed %1 makes these lines again</source>
        <translation>--seed %1 redonne ces mêmes lignes</translation>
    </message>
    <message>
        <source>gave up after %1 seconds without a new line, with %2 of %3 written: %4 boards reach --min-moves %5 too rarely, or there are not that many distinct games</source>
        <translation>abandon après %1 secondes sans nouvelle ligne, %2 sur %3 écrites&#xa0;: les plateaux %4 atteignent trop rarement --min-moves %5, ou il n’existe pas autant de parties distinctes</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>Red ball row %1, column %2; its slot row %3, column %4.</source>
        <translation>Bille rouge&#xa0;: ligne %1, colonne %2&#xa0;; son trou&#xa0;: ligne %3, colonne %4.</translation>
    </message>
    <message>
        <source>Red ball in its slot.</source>
        <translation>Bille rouge dans son trou.</translation>
    </message>
    <message>
        <source>Green ball row %1, column %2; its slot row %3, column %4.</source>
        <translation>Bille verte&#xa0;: ligne %1, colonne %2&#xa0;; son trou&#xa0;: ligne %3, colonne %4.</translation>
    </message>
    <message>
        <source>Green ball in its slot.</source>
        <translation>Bille verte dans son trou.</translation>
    </message>
    <message>
        <source>Blue ball row %1, column %2; its slot row %3, column %4.</source>
        <translation>Bille bleue&#xa0;: ligne %1, colonne %2&#xa0;; son trou&#xa0;: ligne %3, colonne %4.</translation>
    </message>
    <message>
        <source>Blue ball in its slot.</source>
        <translation>Bille bleue dans son trou.</translation>
    </message>
    <message>
        <source>Hint: tilt up.</source>
        <translation>Indice&#xa0;: incliner vers le haut.</translation>
    </message>
    <message>
        <source>Hint: tilt down.</source>
        <translation>Indice&#xa0;: incliner vers le bas.</translation>
    </message>
    <message>
        <source>Hint: tilt left.</source>
        <translation>Indice&#xa0;: incliner vers la gauche.</translation>
    </message>
    <message>
        <source>Hint: tilt right.</source>
        <translation>Indice&#xa0;: incliner vers la droite.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Board %1 by %1.</source>
        <translation>Plateau de %1 sur %1.</translation>
    </message>
    <message>
        <source>%1, %2 by %2.</source>
        <translation>%1, %2 sur %2.</translation>
    </message>
    <message>
        <source>Paused: the board is hidden.</source>
        <translation>Pause&#xa0;: le plateau est masqué.</translation>
    </message>
    <message>
        <source>Solved: the clock has stopped.</source>
        <translation>Résolu&#xa0;: l’horloge est arrêtée.</translation>
    </message>
    <message>
        <source>Time %1. Moves: %2.</source>
        <translation>Temps %1. Coups&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Your last play is back, its clock paused: press P or a move key to play on.</source>
        <translation>Votre dernière partie est de retour, son chronomètre en pause&#xa0;: appuyez sur P ou sur une touche de direction pour continuer.</translation>
    </message>
</context>
<context>
    <name>CGameApp</name>
    <message>
        <source>Tevrin cannot draw its board: %1</source>
        <translation>Tevrin ne peut pas dessiner son plateau&#xa0;: %1</translation>
    </message>
    <message>
        <source>New here? Help &gt; How to play (F1)</source>
        <translation>Nouveau&#xa0;? Aide &gt; Comment jouer (F1)</translation>
    </message>
</context>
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
    <message>
        <source>full screen; F11 again leaves it</source>
        <translation>plein écran&#xa0;; F11 à nouveau pour en sortir</translation>
    </message>
    <message>
        <source>Smooth motion draws every move at the screen&apos;s pace; Move speed makes it Fast or Instant. A key pressed while the balls still roll is played as soon as they stop. The window, Select game and this page can be made larger; the window and Select game open again at the size you gave them. Minimised, the game pauses.</source>
        <translation>Animation fluide dessine chaque coup au rythme de l’écran&#xa0;; Vitesse des coups le rend rapide ou instantané. Une touche pressée pendant que les billes roulent encore est jouée dès qu’elles s’arrêtent. La fenêtre, «&#xa0;Choisir une partie&#xa0;» et cette page peuvent être agrandies&#xa0;; la fenêtre et «&#xa0;Choisir une partie&#xa0;» se rouvrent à la taille que vous leur avez donnée. Réduite, la partie se met en pause.</translation>
    </message>
    <message>
        <source>statistics of this game, this list and every game</source>
        <translation>statistiques de cette partie, de cette liste et de toutes les parties</translation>
    </message>
</context>
<context>
    <name>CLevelSetsDlg</name>
    <message>
        <source>by %1</source>
        <extracomment>Under a level set&apos;s title: who made it.</extracomment>
        <translation>par %1</translation>
    </message>
    <message>
        <source>mixed sizes</source>
        <extracomment>The board size of a level set whose games are not all of one size.</extracomment>
        <translation>tailles variées</translation>
    </message>
    <message>
        <source>%L1 of %L2 solved, %L3 optimal</source>
        <extracomment>%1 games of the set solved, of %2 games; %3 of them in the fewest possible moves.</extracomment>
        <translation>résolues&#xa0;: %L1 sur %L2, optimales&#xa0;: %L3</translation>
    </message>
    <message>
        <source>%L1 of %L2 solved</source>
        <extracomment>%1 games of the set solved, of %2 games.</extracomment>
        <translation>résolues&#xa0;: %L1 sur %L2</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Lecture…</translation>
    </message>
    <message>
        <source>%1, reading</source>
        <extracomment>A screen reader&apos;s words for a level set whose figures are still being read.</extracomment>
        <translation>%1, lecture en cours</translation>
    </message>
    <message>
        <source>Cannot be chosen: %1</source>
        <extracomment>Instead of a level set&apos;s progress: why it cannot be chosen (&quot;no game in it&quot;).</extracomment>
        <translation>Impossible à choisir&#xa0;: %1</translation>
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
        <translation>Séries de niveaux</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
    <name>CSelectGameDlg</name>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>%1, no solution</source>
        <translation>%1, aucune solution</translation>
    </message>
    <message>
        <source>%1, no best time</source>
        <translation>%1, pas encore de meilleur temps</translation>
    </message>
    <message>
        <source>%1, best time %2, %3</source>
        <translation>%1, meilleur temps %2, %3</translation>
    </message>
    <message>
        <source>%1 — %L2 of %L3 solved, %L4 optimal</source>
        <extracomment>Select game&apos;s caption. %1 is the dialog&apos;s title (&quot;Select game&quot;), %2 the games solved, %3 the games in the list, %4 the games solved in the fewest possible moves.</extracomment>
        <translation>%1 — résolues&#xa0;: %L2 sur %L3, optimales&#xa0;: %L4</translation>
    </message>
    <message>
        <source>%1, solved in the fewest moves, best time %2, %3, fewest moves %4</source>
        <translation>%1, résolue en un minimum de coups, meilleur temps %2, %3, le moins de coups&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1, solved, best time %2, %3, fewest moves %4</source>
        <translation>%1, résolue, meilleur temps %2, %3, le moins de coups&#xa0;: %4</translation>
    </message>
</context>
<context>
    <name>CStatisticsDlg</name>
    <message>
        <source>This game</source>
        <translation>Cette partie</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Moins de coups</translation>
    </message>
    <message>
        <source>Plays begun</source>
        <translation>Parties commencées</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Won with help</source>
        <translation>Gagnées avec aide</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Temps de jeu</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimales</translation>
    </message>
    <message>
        <source>No solution known</source>
        <translation>Aucune solution connue</translation>
    </message>
    <message numerus="yes">
        <source>Shortest solution: %n move</source>
        <translation>
            <numerusform>Solution la plus courte&#xa0;: %n coup</numerusform>
            <numerusform>Solution la plus courte&#xa0;: %n coup</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shortest solution: %n moves</source>
        <translation>
            <numerusform>Solution la plus courte&#xa0;: %n coup</numerusform>
            <numerusform>Solution la plus courte&#xa0;: %n coups</numerusform>
        </translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolues</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Temps total</translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jour</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>The history of wins could not be read: %1</source>
        <extracomment>%1 is why, as the system tells it: &quot;permission denied&quot;.</extracomment>
        <translation>L’historique des victoires n’a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line of the history could not be read.</source>
        <translation>
            <numerusform>%n ligne de l’historique n’a pas pu être lue.</numerusform>
            <numerusform>%n ligne de l’historique n’a pas pu être lue.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the history could not be read.</source>
        <translation>
            <numerusform>%n ligne de l’historique n’a pas pu être lue.</numerusform>
            <numerusform>%n lignes de l’historique n’ont pas pu être lues.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history of wins is very long: only its newest part was read.</source>
        <translation>L’historique des victoires est très long&#xa0;: seule sa partie la plus récente a été lue.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Cette liste</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Toutes les parties</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <source>The history of wins could not be exported.</source>
        <translation>L’historique des victoires n’a pas pu être exporté.</translation>
    </message>
    <message>
        <source>Optimal: no solution is shorter.</source>
        <extracomment>Under the places of the fewest moves, beside the mark of those that are optimal.</extracomment>
        <translation>Optimal&#xa0;: aucune solution n’est plus courte.</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Plus longue série de victoires</translation>
    </message>
    <message>
        <source>Daily streak</source>
        <extracomment>The daily games won without help on the days up to today or yesterday.</extracomment>
        <translation>Série de parties du jour</translation>
    </message>
    <message>
        <source>Longest daily streak</source>
        <translation>Plus longue série de parties du jour</translation>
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
    <message>
        <source>Best time %1: %2, your time</source>
        <translation>Meilleur temps %1&#xa0;: %2, votre temps</translation>
    </message>
    <message>
        <source>Best time %1: empty</source>
        <translation>Meilleur temps %1&#xa0;: libre</translation>
    </message>
    <message>
        <source>Best time %1: %2, %3</source>
        <translation>Meilleur temps %1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Fewest moves %1: %2, your moves</source>
        <translation>Moins de coups %1&#xa0;: %2, vos coups</translation>
    </message>
    <message>
        <source>Fewest moves %1: empty</source>
        <translation>Moins de coups %1&#xa0;: libre</translation>
    </message>
    <message>
        <source>Fewest moves %1: %2, %3</source>
        <translation>Moins de coups %1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>Optimal: no solution is shorter.</source>
        <translation>Optimal&#xa0;: aucune solution n’est plus courte.</translation>
    </message>
    <message>
        <source>A shortest solution takes one move.</source>
        <translation>La solution la plus courte prend un coup.</translation>
    </message>
    <message numerus="yes">
        <source>A shortest solution takes %n moves.</source>
        <translation>
            <numerusform>La solution la plus courte prend %n coup.</numerusform>
            <numerusform>La solution la plus courte prend %n coups.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your moves: %1</source>
        <translation>Vos coups&#xa0;: %1</translation>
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
        <translation>Inclinez le labyrinthe pour que chaque bille roule dans le trou de sa couleur.

Outils pour les auteurs de niveaux, sans écran&#xa0;:
  tevrin --check FICHIER... [-j N]
                            vérifie chaque ligne des fichiers comme Charger
  tevrin --solve LIGNE      la solution la plus courte&#xa0;: U D L R, U = ligne - 1
  tevrin --generate TAILLE NOMBRE [--min-moves M] [--seed S] [-j N]
                            NOMBRE nouvelles parties solubles, taille 3, 5 ou 7
--generate&#xa0;: NOMBRE de 1 à %1&#xa0;; --min-moves vaut par défaut
%2, au plus la plus longue connue&#xa0;:
%3&#xa0;; il abandonne après %4 secondes
sans nouvelle ligne.
-j N&#xa0;: les parties que --check juge en parallèle, N de 1 à %6&#xa0;; par défaut
une par processeur accessible au programme. --generate l’accepte mais écrit ses
lignes l’une après l’autre&#xa0;: chaque plateau découle des recherches précédentes.
Codes de sortie&#xa0;: --check 0 si toute ligne est une partie soluble à clé propre,
1 sinon, 2 si un fichier est illisible&#xa0;; --solve 0 résolue, 1 aucune solution,
2 pas une partie&#xa0;; --generate 0 terminé, 2 refusé ou abandonné.
Toute mauvaise utilisation des options se termine par %5, outils compris.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Paint the first frame into &lt;file&gt; (PNG) and exit, without a window or display.</source>
        <translation>Dessine la première image dans &lt;fichier&gt; (PNG) et quitte, sans fenêtre ni écran.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>With --screenshot: the picture a screen of scale &lt;F&gt; shows, 400 x F pixels a side; F from 1 to 4.</source>
        <translation>Avec --screenshot&#xa0;: l’image qu’affiche un écran à l’échelle &lt;F&gt;, 400 x F pixels de côté&#xa0;; F de 1 à 4.</translation>
    </message>
    <message>
        <source>Check the game files named after it, line by line.</source>
        <translation>Vérifie ligne par ligne les fichiers de parties qui suivent.</translation>
    </message>
    <message>
        <source>Print a shortest solution of the game line after it.</source>
        <translation>Affiche une solution la plus courte de la ligne de partie qui suit.</translation>
    </message>
    <message>
        <source>Write COUNT new game lines of size SIZE (3, 5 or 7).</source>
        <translation>Écrit NOMBRE nouvelles lignes de partie de taille TAILLE (3, 5 ou 7).</translation>
    </message>
    <message>
        <source>With --generate: the least shortest solution, in moves.</source>
        <translation>Avec --generate&#xa0;: la solution la plus courte minimale, en coups.</translation>
    </message>
    <message>
        <source>With --generate: the seed; the same seed, the same lines.</source>
        <translation>Avec --generate&#xa0;: la graine&#xa0;; même graine, mêmes lignes.</translation>
    </message>
    <message>
        <source>With --check or --generate: the threads at work, 1 to %1.</source>
        <translation>Avec --check ou --generate&#xa0;: les fils d’exécution au travail, de 1 à %1.</translation>
    </message>
    <message>
        <source>game</source>
        <translation>partie</translation>
    </message>
    <message>
        <source>One game line to play first, e.g. 3001122202122fbe5 Open field; or one game file, whose games become the list (as Game &gt; Load makes it) and whose first game that can be won is played. Anything else is said on standard error and the game starts as usual.</source>
        <extracomment>The example game line is read by a script that checks it can be won: keep it as it is.</extracomment>
        <translation>Une ligne de partie à jouer d’abord, par ex. 3001122202122fbe5 Open field&#xa0;; ou un fichier de parties, dont les parties deviennent la liste (comme avec Partie &gt; Charger) et dont la première partie gagnable est jouée. Tout le reste est signalé sur la sortie d’erreur et le jeu démarre comme d’habitude.</translation>
    </message>
    <message>
        <source>[game line... | game file]</source>
        <translation>[ligne de partie... | fichier de parties]</translation>
    </message>
    <message>
        <source>-j (--jobs) goes with --check and --generate only</source>
        <translation>-j (--jobs) ne va qu’avec --check et --generate</translation>
    </message>
    <message>
        <source>--check, --solve and --generate go one at a time</source>
        <translation>--check, --solve et --generate s’emploient un seul à la fois</translation>
    </message>
    <message>
        <source>--screenshot does not go with the tools for level authors</source>
        <translation>--screenshot ne va pas avec les outils pour les auteurs de niveaux</translation>
    </message>
    <message>
        <source>the count of --generate must be a whole number from 1 to %1, not &apos;-%2&apos;</source>
        <translation>le nombre de --generate doit être un entier de 1 à %1, pas «&#xa0;-%2&#xa0;»</translation>
    </message>
    <message>
        <source>--scale does not go with the tools for level authors</source>
        <translation>--scale ne va pas avec les outils pour les auteurs de niveaux</translation>
    </message>
    <message>
        <source>--min-moves and --seed go with --generate only</source>
        <translation>--min-moves et --seed ne vont qu’avec --generate</translation>
    </message>
    <message>
        <source>-j (--jobs) takes a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>-j (--jobs) prend un entier de 1 à %1, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--generate takes SIZE and COUNT, e.g. --generate 5 10</source>
        <translation>--generate prend TAILLE et NOMBRE, par ex. --generate 5 10</translation>
    </message>
    <message>
        <source>Tevrin %1
Copyright 2026 Marloq
MIT licence: see /usr/share/doc/tevrin/copyright
</source>
        <translation>Tevrin %1
Copyright 2026 Marloq
Licence MIT&#xa0;: voir /usr/share/doc/tevrin/copyright
</translation>
    </message>
    <message>
        <source>--scale goes with --screenshot only</source>
        <translation>--scale ne va qu’avec --screenshot</translation>
    </message>
    <message>
        <source>--screenshot needs the name of the PNG file to write</source>
        <translation>--screenshot a besoin du nom du fichier PNG à écrire</translation>
    </message>
    <message>
        <source>--scale takes a number from 1 to 4, such as 2 or 1.5, not &apos;%1&apos;</source>
        <translation>--scale prend un nombre de 1 à 4, comme 2 ou 1.5, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY is set (tevrin --screenshot FILE works without one)</source>
        <translation>a besoin d’une session graphique, mais ni DISPLAY ni WAYLAND_DISPLAY n’est défini (tevrin --screenshot FICHIER s’en passe)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a game file nor a game line; starting as usual</source>
        <translation>«&#xa0;%1&#xa0;» n’est ni un fichier de parties ni une ligne de partie&#xa0;; le jeu démarre comme d’habitude</translation>
    </message>
</context>
<context>
    <name>DailyGame</name>
    <message>
        <source>Tevrin daily %1 · %2 × %2 · %3 moves · %4</source>
        <extracomment>Shared after a win of the daily game: %1 its date, %2 the board&apos;s side, %3 the moves, %4 the time. &quot;Tevrin&quot; is the game&apos;s name.</extracomment>
        <translation>Tevrin, partie du jour %1 · %2 × %2 · %3 coups · %4</translation>
    </message>
    <message>
        <source>Tevrin daily %1 · %2 × %2 · %3 moves (shortest %4) · %5</source>
        <extracomment>Shared after a win of the daily game: %1 its date, %2 the board&apos;s side, %3 the moves, %4 the fewest moves that solve it, %5 the time. &quot;Tevrin&quot; is the game&apos;s name.</extracomment>
        <translation>Tevrin, partie du jour %1 · %2 × %2 · %3 coups (minimum %4) · %5</translation>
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
    <message>
        <source>Fewest moves:</source>
        <translation>Moins de coups&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1 (DISPLAY is not set)</source>
        <translation>%1 (DISPLAY n’est pas défini)</translation>
    </message>
    <message>
        <source>%1 (XDG_RUNTIME_DIR is not set)</source>
        <translation>%1 (XDG_RUNTIME_DIR n’est pas défini)</translation>
    </message>
    <message>
        <source>%1 (socket %2)</source>
        <translation>%1 (socket %2)</translation>
    </message>
    <message>
        <source>%1 nor %2</source>
        <translation>%1 ni %2</translation>
    </message>
    <message>
        <source>cannot reach the display %1</source>
        <translation>impossible de joindre l’affichage %1</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <translation>%1 est un lien vers %2, qui n’existe pas</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is %3, not a file</source>
        <translation>%1 est un lien vers %2, qui est %3, pas un fichier</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is %2, not a file</source>
        <translation>%1 est %2, pas un fichier</translation>
    </message>
    <message>
        <source>the folder %1 is read-only</source>
        <translation>le dossier %1 est en lecture seule</translation>
    </message>
    <message>
        <source>a new file cannot be made in the folder %1: %2</source>
        <translation>impossible de créer un nouveau fichier dans le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un fichier</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique bloc</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a file of no known kind</source>
        <translation>un fichier de type inconnu</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 est en lecture seule</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>l’écriture de %1 a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>impossible de remplacer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 est %2</translation>
    </message>
    <message>
        <source>%1, not a folder</source>
        <translation>%1, pas un dossier</translation>
    </message>
    <message>
        <source>%1, so the folder %2 cannot be made</source>
        <translation>%1, le dossier %2 ne peut donc pas être créé</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the note %1 cannot be made: %2</source>
        <translation>impossible de créer la note %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the play record %1</source>
        <translation>l’enregistrement de la partie %1</translation>
    </message>
    <message>
        <source>the lock %1</source>
        <translation>le verrou %1</translation>
    </message>
    <message>
        <source>%1 cannot be taken: %2</source>
        <translation>impossible de prendre %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the play record %1 is larger than %2 MB</source>
        <translation>l’enregistrement de la partie %1 dépasse %2&#xa0;Mo</translation>
    </message>
    <message>
        <source>the play record %1 cannot be written: %2</source>
        <translation>impossible d’écrire l’enregistrement de la partie %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the history of wins %1</source>
        <translation>l’historique des victoires %1</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>le fichier %1</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>une partie du chemin n’est pas un dossier</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>a device, not a plain file</source>
        <translation>c’est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a pipe, not a plain file</source>
        <translation>c’est un tube, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a socket, not a plain file</source>
        <translation>c’est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>too large: %1.%2 MB, more than the %3 MB a game file may hold</source>
        <translation>trop volumineux&#xa0;: %1,%2&#xa0;Mo, plus que les %3&#xa0;Mo permis pour un fichier de parties</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>aucun nom de fichier</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>erreur de lecture&#xa0;: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>il a changé pendant la lecture</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>no game in it</source>
        <translation>aucune partie dedans</translation>
    </message>
    <message>
        <source>no line in it</source>
        <translation>aucune ligne dedans</translation>
    </message>
</context>
<context>
    <name>KeptPlay</name>
    <message>
        <source>the record is empty</source>
        <translation>l’enregistrement est vide</translation>
    </message>
    <message>
        <source>the record is too large</source>
        <translation>l’enregistrement est trop volumineux</translation>
    </message>
    <message>
        <source>the record is cut short</source>
        <translation>l’enregistrement est tronqué</translation>
    </message>
    <message>
        <source>the record is damaged</source>
        <translation>l’enregistrement est endommagé</translation>
    </message>
    <message>
        <source>the record was written by a later version of Tevrin</source>
        <translation>l’enregistrement a été écrit par une version plus récente de Tevrin</translation>
    </message>
    <message>
        <source>its game is not a game</source>
        <translation>sa partie n’est pas une partie valide</translation>
    </message>
    <message>
        <source>the key of its best times does not fit its game</source>
        <translation>la clé de ses meilleurs temps ne correspond pas à sa partie</translation>
    </message>
    <message>
        <source>its moves do not follow the rules</source>
        <translation>ses coups ne suivent pas les règles</translation>
    </message>
    <message>
        <source>its clock is out of range</source>
        <translation>son horloge est hors limites</translation>
    </message>
    <message>
        <source>its turns of the view are out of range</source>
        <translation>la rotation de sa vue est hors limites</translation>
    </message>
    <message>
        <source>its place in the list is out of range</source>
        <translation>sa place dans la liste est hors limites</translation>
    </message>
    <message>
        <source>the path of its game file is empty</source>
        <translation>le chemin de son fichier de parties est vide</translation>
    </message>
    <message>
        <source>the path of its game file holds a NUL byte</source>
        <translation>le chemin de son fichier de parties contient un octet NUL</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>character %1</source>
        <translation>caractère %1</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>un espace</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>une tabulation</translation>
    </message>
    <message>
        <source>a NUL byte</source>
        <translation>un octet NUL</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation>l’octet 0x%1</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>the start row of the red ball</source>
        <translation>la ligne de départ de la bille rouge</translation>
    </message>
    <message>
        <source>the start column of the red ball</source>
        <translation>la colonne de départ de la bille rouge</translation>
    </message>
    <message>
        <source>the start row of the green ball</source>
        <translation>la ligne de départ de la bille verte</translation>
    </message>
    <message>
        <source>the start column of the green ball</source>
        <translation>la colonne de départ de la bille verte</translation>
    </message>
    <message>
        <source>the start row of the blue ball</source>
        <translation>la ligne de départ de la bille bleue</translation>
    </message>
    <message>
        <source>the start column of the blue ball</source>
        <translation>la colonne de départ de la bille bleue</translation>
    </message>
    <message>
        <source>the row of the red slot</source>
        <translation>la ligne du trou rouge</translation>
    </message>
    <message>
        <source>the column of the red slot</source>
        <translation>la colonne du trou rouge</translation>
    </message>
    <message>
        <source>the row of the green slot</source>
        <translation>la ligne du trou vert</translation>
    </message>
    <message>
        <source>the column of the green slot</source>
        <translation>la colonne du trou vert</translation>
    </message>
    <message>
        <source>the row of the blue slot</source>
        <translation>la ligne du trou bleu</translation>
    </message>
    <message>
        <source>the column of the blue slot</source>
        <translation>la colonne du trou bleu</translation>
    </message>
    <message>
        <source>all three balls start on one cell, %1</source>
        <translation>les trois billes partent de la même case, %1</translation>
    </message>
    <message>
        <source>all three slots are on one cell, %1</source>
        <translation>les trois trous sont sur la même case, %1</translation>
    </message>
    <message>
        <source>the red and the green ball start on one cell, %1</source>
        <translation>les billes rouge et verte partent de la même case, %1</translation>
    </message>
    <message>
        <source>the red and the green slot are on one cell, %1</source>
        <translation>les trous rouge et vert sont sur la même case, %1</translation>
    </message>
    <message>
        <source>the red and the blue ball start on one cell, %1</source>
        <translation>les billes rouge et bleue partent de la même case, %1</translation>
    </message>
    <message>
        <source>the red and the blue slot are on one cell, %1</source>
        <translation>les trous rouge et bleu sont sur la même case, %1</translation>
    </message>
    <message>
        <source>the green and the blue ball start on one cell, %1</source>
        <translation>les billes verte et bleue partent de la même case, %1</translation>
    </message>
    <message>
        <source>the green and the blue slot are on one cell, %1</source>
        <translation>les trous vert et bleu sont sur la même case, %1</translation>
    </message>
    <message>
        <source>the rest of a line longer than %1 characters, from its character %2</source>
        <translation>la suite d’une ligne de plus de %1 caractères, à partir de son caractère %2</translation>
    </message>
    <message>
        <source>not a game line</source>
        <translation>pas une ligne de partie</translation>
    </message>
    <message>
        <source>%1 (%2) is a NUL byte, not %3</source>
        <translation>%1 (%2) est un octet NUL, pas %3</translation>
    </message>
    <message>
        <source>the line ends after %1 characters: %2 (%3) is missing</source>
        <translation>la ligne s’arrête après %1 caractères&#xa0;: il manque %2 (%3)</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>la ligne est vide</translation>
    </message>
    <message>
        <source>the line begins with %1, not with its size digit 3, 5 or 7</source>
        <translation>la ligne commence par %1, pas par son chiffre de taille 3, 5 ou 7</translation>
    </message>
    <message>
        <source>the size digit is %1, not 3, 5 or 7</source>
        <translation>le chiffre de taille est %1, pas 3, 5 ou 7</translation>
    </message>
    <message>
        <source>a digit from 0 to %1</source>
        <translation>un chiffre de 0 à %1</translation>
    </message>
    <message>
        <source>%1 (%2) is %3, not a digit from 0 to %4</source>
        <translation>%1 (%2) est %3, pas un chiffre de 0 à %4</translation>
    </message>
    <message>
        <source>%1 is %2, the board has rows 0 to %3</source>
        <translation>%1 est %2, le plateau a les lignes 0 à %3</translation>
    </message>
    <message>
        <source>%1 is %2, the board has columns 0 to %3</source>
        <translation>%1 est %2, le plateau a les colonnes 0 à %3</translation>
    </message>
    <message>
        <source>passage digit %1 of %2</source>
        <translation>le chiffre de passage %1 sur %2</translation>
    </message>
    <message>
        <source>the line ends after %1 characters: %2 (%3) is missing: a %4 board needs %5</source>
        <translation>la ligne s’arrête après %1 caractères&#xa0;: il manque %2 (%3)&#xa0;: un plateau %4 en demande %5</translation>
    </message>
    <message>
        <source>a hexadecimal digit</source>
        <translation>un chiffre hexadécimal</translation>
    </message>
    <message>
        <source>%1 (%2) is %3: a %4 board needs %5 passage digits</source>
        <translation>%1 (%2) est %3&#xa0;: un plateau %4 demande %5 chiffres de passage</translation>
    </message>
    <message>
        <source>%1 (%2) is %3, not a hexadecimal digit</source>
        <translation>%1 (%2) est %3, pas un chiffre hexadécimal</translation>
    </message>
    <message>
        <source>%1 (%2) opens the cell at %3 to the right, off the board: the game drops that passage, so the line does not begin with its key</source>
        <translation>%1 (%2) ouvre la case en %3 vers la droite, hors du plateau&#xa0;: le jeu ignore ce passage, la ligne ne commence donc pas par sa clé</translation>
    </message>
    <message>
        <source>%1 (%2) opens the cell at %3 downward, off the board: the game drops that passage, so the line does not begin with its key</source>
        <translation>%1 (%2) ouvre la case en %3 vers le bas, hors du plateau&#xa0;: le jeu ignore ce passage, la ligne ne commence donc pas par sa clé</translation>
    </message>
    <message>
        <source>no blank or tab between the passage digits and the name: %1 is %2 (a %3 board takes %4 passage digits: one too many, or the wrong size digit?)</source>
        <translation>ni espace ni tabulation entre les chiffres de passage et le nom&#xa0;: %1 est %2 (un plateau %3 prend %4 chiffres de passage&#xa0;: un de trop, ou le mauvais chiffre de taille&#xa0;?)</translation>
    </message>
    <message>
        <source>no blank or tab between the passage digits and the name: %1 is %2</source>
        <translation>ni espace ni tabulation entre les chiffres de passage et le nom&#xa0;: %1 est %2</translation>
    </message>
    <message>
        <source>a NUL byte at %1: the game reads the line only up to it</source>
        <translation>un octet NUL au %1&#xa0;: le jeu ne lit la ligne que jusque-là</translation>
    </message>
    <message>
        <source>the name is missing</source>
        <translation>le nom manque</translation>
    </message>
    <message>
        <source>the rest of a line longer than %1 characters, from its character %2: %3</source>
        <translation>la suite d’une ligne de plus de %1 caractères, à partir de son caractère %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 (the line is longer than %2 characters: the game reads it in pieces of %2)</source>
        <translation>%1 (la ligne fait plus de %2 caractères&#xa0;: le jeu la lit par morceaux de %2)</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters: the game reads its first %1 as this game and the rest as further lines</source>
        <translation>la ligne fait plus de %1 caractères&#xa0;: le jeu lit ses %1 premiers comme cette partie et le reste comme d’autres lignes</translation>
    </message>
    <message>
        <source>binary data: a NUL byte on line %1; the rest is not checked</source>
        <translation>données binaires&#xa0;: un octet NUL à la ligne %1&#xa0;; le reste n’est pas vérifié</translation>
    </message>
</context>
<context>
    <name>LevelSets</name>
    <message>
        <source>Built-in levels</source>
        <translation>Niveaux intégrés</translation>
    </message>
    <message>
        <source>no set of that name ships with the game</source>
        <translation>aucune série de ce nom n’est fournie avec le jeu</translation>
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
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>&amp;Smooth motion</source>
        <translation>Animation &amp;fluide</translation>
    </message>
    <message>
        <source>Move speed: &amp;Normal</source>
        <translation>Vitesse des coups&#xa0;: nor&amp;male</translation>
    </message>
    <message>
        <source>Move speed: &amp;Instant</source>
        <translation>Vitesse des coups&#xa0;: &amp;instantanée</translation>
    </message>
    <message>
        <source>Move speed: F&amp;ast</source>
        <translation>Vitesse des coups&#xa0;: r&amp;apide</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>Statistiqu&amp;es...</translation>
    </message>
    <message>
        <source>Dail&amp;y game</source>
        <translation>Partie du &amp;jour</translation>
    </message>
    <message>
        <source>C&amp;opy result</source>
        <translation>Copier &amp;mon résultat</translation>
    </message>
    <message>
        <source>Le&amp;vel sets...</source>
        <translation>Séries &amp;de niveaux...</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>no file name was given</source>
        <translation>aucun nom de fichier n’a été donné</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot make the picture for %1</source>
        <translation>impossible de créer l’image pour %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write the picture to %1: %2</source>
        <translation>impossible d’écrire l’image dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>no working copy of the profile can be made in %1: %2</source>
        <translation>impossible de créer une copie de travail du profil dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the profile %1</source>
        <translation>le profil %1</translation>
    </message>
    <message>
        <source>the working copy %1 of the profile</source>
        <translation>la copie de travail %1 du profil</translation>
    </message>
    <message>
        <source>the working copy %1 of the profile cannot be written</source>
        <translation>impossible d’écrire la copie de travail %1 du profil</translation>
    </message>
    <message>
        <source>the lock %1</source>
        <translation>le verrou %1</translation>
    </message>
    <message>
        <source>left by host %1, process %2</source>
        <translation>laissé par l’hôte %1, processus %2</translation>
    </message>
    <message>
        <source>left over</source>
        <translation>resté en place</translation>
    </message>
    <message>
        <source>another copy of the game (host %1, process %2) held the lock %3 too long</source>
        <translation>une autre instance du jeu (hôte %1, processus %2) a gardé le verrou %3 trop longtemps</translation>
    </message>
    <message>
        <source>another copy of the game held the lock %1 too long</source>
        <translation>une autre instance du jeu a gardé le verrou %1 trop longtemps</translation>
    </message>
    <message>
        <source>the folder %1 is read-only, so the lock %2 cannot be made</source>
        <translation>le dossier %1 est en lecture seule, le verrou %2 ne peut donc pas être créé</translation>
    </message>
    <message>
        <source>the lock %1 cannot be made: %2</source>
        <translation>impossible de créer le verrou %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the lock %1, %2, cannot be removed: %3</source>
        <translation>impossible de supprimer le verrou %1, %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>SceneContext</name>
    <message>
        <source>the EGL driver offers no desktop OpenGL.</source>
        <translation>le pilote EGL n’offre pas d’OpenGL de bureau.</translation>
    </message>
    <message>
        <source>the EGL driver cannot make a context current without a surface.</source>
        <translation>le pilote EGL ne peut pas activer un contexte sans surface.</translation>
    </message>
    <message>
        <source>no desktop OpenGL compatibility context could be created.</source>
        <translation>aucun contexte OpenGL de bureau en mode compatibilité n’a pu être créé.</translation>
    </message>
    <message>
        <source>the OpenGL context could not be made current.</source>
        <translation>le contexte OpenGL n’a pas pu être activé.</translation>
    </message>
    <message>
        <source>the OpenGL driver has no usable 400 x 400 framebuffer object.</source>
        <translation>le pilote OpenGL n’a pas d’objet framebuffer 400 x 400 utilisable.</translation>
    </message>
    <message>
        <source>no EGL display could be initialised (is an EGL driver installed?).</source>
        <translation>aucun affichage EGL n’a pu être initialisé (un pilote EGL est-il installé&#xa0;?).</translation>
    </message>
    <message>
        <source>No OpenGL context for the 3D view: %1</source>
        <translation>Aucun contexte OpenGL pour la vue 3D&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SceneTexts</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Paused where you left off: P or a move key plays on.</source>
        <translation>En pause&#xa0;: reprenez avec P ou une touche fléchée.</translation>
    </message>
</context>
<context>
    <name>Screenshot</name>
    <message>
        <source>Bad file! %1</source>
        <translation>Fichier invalide&#xa0;! %1</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Reading games… %1 %</source>
        <translation>Lecture des parties… %1&#xa0;%</translation>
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
        <translation>Partie suivante&#xa0;: %1</translation>
    </message>
    <message>
        <source>No game could be made this time: please try again.</source>
        <translation>Aucune partie n’a pu être créée&#xa0;: veuillez réessayer.</translation>
    </message>
    <message>
        <source>The clipboard holds no game line.</source>
        <translation>Le presse-papiers ne contient aucune ligne de partie.</translation>
    </message>
    <message>
        <source>No way to the goal from here: undo or restart</source>
        <translation>Plus de chemin vers le but&#xa0;: annulez ou recommencez</translation>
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
        <translation>Le temps n’a pas pu être enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Your play could not be kept for the next start: %1.</source>
        <translation>Votre partie n’a pas pu être gardée pour le prochain lancement&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The game file %1 could not be read again (%2): the built-in levels are the list.</source>
        <translation>Le fichier de parties %1 n’a pas pu être relu (%2)&#xa0;: la liste est celle des niveaux intégrés.</translation>
    </message>
    <message>
        <source>The game file %1 no longer holds the game in play: the built-in levels are the list.</source>
        <translation>Le fichier de parties %1 ne contient plus la partie en cours&#xa0;: la liste est celle des niveaux intégrés.</translation>
    </message>
    <message>
        <source>The last play could not be restored: %1.</source>
        <translation>La dernière partie n’a pas pu être restaurée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>its game file %1 is %2, not a file</source>
        <translation>son fichier de parties %1 est %2, pas un fichier</translation>
    </message>
    <message>
        <source>Reading the statistics…</source>
        <translation>Lecture des statistiques…</translation>
    </message>
    <message>
        <source>Your win could not be added to the history of wins: %1.</source>
        <translation>Votre victoire n’a pas pu être ajoutée à l’historique des victoires&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 · %2 of %3</source>
        <translation>%1 · %2 sur %3</translation>
    </message>
    <message>
        <source>The result is on the clipboard.</source>
        <translation>Le résultat est dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Looking for level sets…</source>
        <translation>Recherche des séries de niveaux…</translation>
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
    <message numerus="yes">
        <source>%n move</source>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coup</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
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
            <numerusform>%n coup</numerusform>
            <numerusform>%n coup</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
        </translation>
    </message>
    <message>
        <source>No wins of this game yet.</source>
        <translation>Cette partie n’a pas encore été gagnée.</translation>
    </message>
    <message numerus="yes">
        <source>%n win of this game, by date:</source>
        <translation>
            <numerusform>%n victoire dans cette partie, par date&#xa0;:</numerusform>
            <numerusform>%n victoire dans cette partie, par date&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wins of this game, by date:</source>
        <translation>
            <numerusform>%n victoire dans cette partie, par date&#xa0;:</numerusform>
            <numerusform>%n victoires dans cette partie, par date&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, time %2, %3</source>
        <extracomment>A win on the chart: its date, its time on the clock, its moves (&quot;14 moves&quot;).</extracomment>
        <translation>%1, temps %2, %3</translation>
    </message>
    <message>
        <source>%1, optimal</source>
        <extracomment>A win in the fewest moves any solution takes.</extracomment>
        <translation>%1, optimale</translation>
    </message>
    <message>
        <source>%1, with help</source>
        <extracomment>A win with Hint or Solve.</extracomment>
        <translation>%1, avec aide</translation>
    </message>
    <message>
        <source>Chart of this game&apos;s wins</source>
        <translation>Graphique des victoires de cette partie</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimale</translation>
    </message>
    <message>
        <source>With help</source>
        <translation>Avec aide</translation>
    </message>
</context>
</TS>
