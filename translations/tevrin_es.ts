<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AuthorTools</name>
    <message numerus="yes">
        <source>%n move</source>
        <translation>
            <numerusform>%n movimiento</numerusform>
            <numerusform>%n movimiento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n movimiento</numerusform>
            <numerusform>%n movimientos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n position</source>
        <translation>
            <numerusform>%n posición</numerusform>
            <numerusform>%n posición</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n positions</source>
        <translation>
            <numerusform>%n posición</numerusform>
            <numerusform>%n posiciones</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (the game loads this line anyway)</source>
        <translation>%1 (el juego carga esta línea de todos modos)</translation>
    </message>
    <message>
        <source>not a game: %1</source>
        <translation>no es una partida: %1</translation>
    </message>
    <message>
        <source>shortest solution %1 (%2)</source>
        <extracomment>Follows &quot;ok, &quot;, which is not translated: a script reads it. %1: &quot;14 moves&quot;, %2: the game&apos;s name.</extracomment>
        <translation>solución más corta: %1 (%2)</translation>
    </message>
    <message>
        <source>no solution (%1)</source>
        <translation>sin solución (%1)</translation>
    </message>
    <message>
        <source>already solved at the start (%1)</source>
        <translation>ya resuelta al empezar (%1)</translation>
    </message>
    <message>
        <source>same key as line %1: they share best times (%2)</source>
        <translation>misma clave que la línea %1: comparten los mejores tiempos (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n game</source>
        <translation>
            <numerusform>%n partida</numerusform>
            <numerusform>%n partida</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n partida</numerusform>
            <numerusform>%n partidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n solvable</source>
        <translation>
            <numerusform>%n con solución</numerusform>
            <numerusform>%n con solución</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without solution</source>
        <translation>
            <numerusform>%n sin solución</numerusform>
            <numerusform>%n sin solución</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a game</source>
        <translation>
            <numerusform>%n que no es una partida</numerusform>
            <numerusform>%n que no es una partida</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not games</source>
        <translation>
            <numerusform>%n que no es una partida</numerusform>
            <numerusform>%n que no son partidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already solved at the start</source>
        <translation>
            <numerusform>%n ya resuelta al empezar</numerusform>
            <numerusform>%n ya resueltas al empezar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n key of an earlier line</source>
        <translation>
            <numerusform>%n clave de una línea anterior</numerusform>
            <numerusform>%n clave de una línea anterior</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys of an earlier line</source>
        <translation>
            <numerusform>%n clave de una línea anterior</numerusform>
            <numerusform>%n claves de líneas anteriores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file without a line</source>
        <translation>
            <numerusform>%n archivo sin líneas</numerusform>
            <numerusform>%n archivo sin líneas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files without a line</source>
        <translation>
            <numerusform>%n archivo sin líneas</numerusform>
            <numerusform>%n archivos sin líneas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file not read</source>
        <translation>
            <numerusform>%n archivo no leído</numerusform>
            <numerusform>%n archivo no leído</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not read</source>
        <translation>
            <numerusform>%n archivo no leído</numerusform>
            <numerusform>%n archivos no leídos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Load would say &quot;Bad file!&quot;)</source>
        <translation>%1 (Cargar diría «¡Archivo no válido!»)</translation>
    </message>
    <message>
        <source>stops here: %1</source>
        <translation>se detiene aquí: %1</translation>
    </message>
    <message>
        <source>--check needs at least one game file</source>
        <translation>--check necesita al menos un archivo de partidas</translation>
    </message>
    <message>
        <source>--solve needs a game line</source>
        <translation>--solve necesita una línea de partida</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>%1 searched</source>
        <translation>búsqueda en %1</translation>
    </message>
    <message>
        <source>%1, %2 searched</source>
        <translation>%1, búsqueda en %2</translation>
    </message>
    <message>
        <source>the size of --generate must be 3, 5 or 7, not &apos;%1&apos;</source>
        <translation>el tamaño de --generate debe ser 3, 5 o 7, no «%1»</translation>
    </message>
    <message>
        <source>the count of --generate must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>la cantidad de --generate debe ser un número entero de 1 a %1, no «%2»</translation>
    </message>
    <message>
        <source>--min-moves must be a whole number of at least 1, not &apos;%1&apos;</source>
        <translation>--min-moves debe ser un número entero de al menos 1, no «%1»</translation>
    </message>
    <message>
        <source>no %1 game is known to need more than %2 moves (the longest found by searching), so --min-moves %3 cannot be met</source>
        <translation>no se conoce ninguna partida de %1 que necesite más de %2 movimientos (la más larga hallada buscando), así que --min-moves %3 es imposible</translation>
    </message>
    <message>
        <source>--seed must be a whole number from 0 to %1, not &apos;%2&apos;</source>
        <translation>--seed debe ser un número entero de 0 a %1, no «%2»</translation>
    </message>
    <message>
        <source>--seed %1 makes these lines again</source>
        <translation>--seed %1 vuelve a generar estas líneas</translation>
    </message>
    <message>
        <source>gave up after %1 seconds without a new line, with %2 of %3 written: %4 boards reach --min-moves %5 too rarely, or there are not that many distinct games</source>
        <translation>abandonado tras %1 segundos sin una línea nueva, con %2 de %3 escritas: los tableros de %4 alcanzan --min-moves %5 muy pocas veces, o no hay tantas partidas distintas</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>Red ball row %1, column %2; its slot row %3, column %4.</source>
        <translation>Bola roja: fila %1, columna %2; su hoyo: fila %3, columna %4.</translation>
    </message>
    <message>
        <source>Red ball in its slot.</source>
        <translation>Bola roja en su hoyo.</translation>
    </message>
    <message>
        <source>Green ball row %1, column %2; its slot row %3, column %4.</source>
        <translation>Bola verde: fila %1, columna %2; su hoyo: fila %3, columna %4.</translation>
    </message>
    <message>
        <source>Green ball in its slot.</source>
        <translation>Bola verde en su hoyo.</translation>
    </message>
    <message>
        <source>Blue ball row %1, column %2; its slot row %3, column %4.</source>
        <translation>Bola azul: fila %1, columna %2; su hoyo: fila %3, columna %4.</translation>
    </message>
    <message>
        <source>Blue ball in its slot.</source>
        <translation>Bola azul en su hoyo.</translation>
    </message>
    <message>
        <source>Hint: tilt up.</source>
        <translation>Pista: inclinar hacia arriba.</translation>
    </message>
    <message>
        <source>Hint: tilt down.</source>
        <translation>Pista: inclinar hacia abajo.</translation>
    </message>
    <message>
        <source>Hint: tilt left.</source>
        <translation>Pista: inclinar hacia la izquierda.</translation>
    </message>
    <message>
        <source>Hint: tilt right.</source>
        <translation>Pista: inclinar hacia la derecha.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Board %1 by %1.</source>
        <translation>Tablero de %1 por %1.</translation>
    </message>
    <message>
        <source>%1, %2 by %2.</source>
        <translation>%1, %2 por %2.</translation>
    </message>
    <message>
        <source>Paused: the board is hidden.</source>
        <translation>Pausa: el tablero está oculto.</translation>
    </message>
    <message>
        <source>Solved: the clock has stopped.</source>
        <translation>Resuelto: el reloj se ha detenido.</translation>
    </message>
    <message>
        <source>Time %1. Moves: %2.</source>
        <translation>Tiempo %1. Movimientos: %2.</translation>
    </message>
    <message>
        <source>Your last play is back, its clock paused: press P or a move key to play on.</source>
        <translation>Tu última partida ha vuelto, con el reloj en pausa: pulsa P o una tecla de dirección para seguir jugando.</translation>
    </message>
</context>
<context>
    <name>CGameApp</name>
    <message>
        <source>Tevrin cannot draw its board: %1</source>
        <translation>Tevrin no puede dibujar su tablero: %1</translation>
    </message>
    <message>
        <source>New here? Help &gt; How to play (F1)</source>
        <translation>¿Primera vez? Ayuda &gt; Cómo jugar (F1)</translation>
    </message>
</context>
<context>
    <name>CHowToPlayDlg</name>
    <message>
        <source>Arrow keys</source>
        <translation>Teclas de flecha</translation>
    </message>
    <message>
        <source>tilt the board up, down, left or right</source>
        <translation>inclinar el tablero hacia arriba, hacia abajo, a la izquierda o a la derecha</translation>
    </message>
    <message>
        <source>A click on the board</source>
        <translation>Un clic en el tablero</translation>
    </message>
    <message>
        <source>tilts toward the side clicked: the diagonals cut the board into four triangles. The click that brings the window to the front only does that.</source>
        <translation>inclinar el tablero hacia el lado pulsado: las diagonales lo dividen en cuatro triángulos. El clic que trae la ventana al frente solo hace eso.</translation>
    </message>
    <message>
        <source>undo the last move; after Restart, the whole play before it</source>
        <translation>deshacer el último movimiento; tras Reiniciar, toda la partida anterior</translation>
    </message>
    <message>
        <source>redo what Undo took back</source>
        <translation>rehacer lo que Deshacer quitó</translation>
    </message>
    <message>
        <source>restart the game</source>
        <translation>reiniciar la partida</translation>
    </message>
    <message>
        <source>a hint: an arrow shows which way to tilt next</source>
        <translation>una pista: una flecha indica hacia dónde inclinar a continuación</translation>
    </message>
    <message>
        <source>pause; P again or an arrow key goes on</source>
        <translation>pausa; otra vez P o una tecla de flecha sigue la partida</translation>
    </message>
    <message>
        <source>the next game, once the list offers it</source>
        <translation>la siguiente partida, en cuanto la lista la ofrece</translation>
    </message>
    <message>
        <source>choose a game from the thumbnails</source>
        <translation>elegir una partida entre las miniaturas</translation>
    </message>
    <message>
        <source>load a game file</source>
        <translation>cargar un archivo de partidas</translation>
    </message>
    <message>
        <source>copy the game as a game line, play the game line pasted</source>
        <translation>copiar la partida como línea de partida, jugar la línea de partida pegada</translation>
    </message>
    <message>
        <source>marks: a letter on each ball and slot</source>
        <translation>marcas: una letra en cada bola y cada hoyo</translation>
    </message>
    <message>
        <source>this page</source>
        <translation>esta página</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>How to play Tevrin</source>
        <translation>Cómo jugar a Tevrin</translation>
    </message>
    <message>
        <source>The goal.</source>
        <translation>El objetivo.</translation>
    </message>
    <message>
        <source>The board holds three balls, red, green and blue, and three slots of the same colours. Bring each ball into the slot of its own colour.</source>
        <translation>En el tablero hay tres bolas, una roja, una verde y una azul, y tres hoyos de los mismos colores. Lleva cada bola al hoyo de su color.</translation>
    </message>
    <message>
        <source>The moves.</source>
        <translation>Los movimientos.</translation>
    </message>
    <message>
        <source>Tilt the board and every ball rolls one cell that way at once. A ball stays where a wall stands in front of it, or where the ball in front of it has itself stopped; a row of balls moves as a whole when its front ball can move.</source>
        <translation>Inclina el tablero y todas las bolas ruedan a la vez una casilla hacia ese lado. Una bola se queda donde tiene una pared delante, o donde la bola que tiene delante se ha detenido; una fila de bolas avanza en bloque cuando su bola delantera puede moverse.</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Teclado y ratón</translation>
    </message>
    <message>
        <source>The clock and the best times</source>
        <translation>El reloj y los mejores tiempos</translation>
    </message>
    <message>
        <source>The clock at the bottom right runs from the start of a game until you win; paused spans do not count. The three best times of every game are kept with the players&apos; names: a time among them asks for your name. A game won with Hint or Solve is won, but its time is not recorded. The status bar counts your moves against a shortest solution.</source>
        <translation>El reloj de abajo a la derecha corre desde el comienzo de una partida hasta que ganas; las pausas no cuentan. Los tres mejores tiempos de cada partida se guardan con los nombres de los jugadores: si tu tiempo está entre ellos, se te pide tu nombre. Una partida ganada con Pista o Resolver cuenta como ganada, pero su tiempo no se registra. La barra de estado compara tus movimientos con los de una solución más corta.</translation>
    </message>
    <message>
        <source>Game &gt; New offers every game up to the first one you have not solved yet; a game that cannot be solved is marked and never holds the list back.</source>
        <translation>Partida &gt; Nueva ofrece todas las partidas hasta la primera que aún no has resuelto; una partida que no se puede resolver queda marcada y nunca frena la lista.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>X-flip mirrors the game top to bottom, Y-flip left to right, Rotate turns it a quarter turn, with every move you made. Color and Black &amp; white switch between coloured balls and grey ones; Marks (M) puts a letter R, G or B on each ball and in each slot, for anyone who tells the colours apart badly. Both choices are kept.</source>
        <extracomment>R, G and B are the letters the game draws on the balls and slots in every language.</extracomment>
        <translation>Reflejo horizontal voltea la partida de arriba abajo, Reflejo vertical de izquierda a derecha y Girar la gira un cuarto de vuelta, con todos los movimientos hechos. Color y Blanco y negro cambian entre bolas de colores y bolas grises; Marcas (M) pone una letra R, G o B (del inglés red, green, blue: roja, verde, azul) en cada bola y en cada hoyo, para quien distingue mal los colores. Ambas opciones se guardan.</translation>
    </message>
    <message>
        <source>Where the records are kept</source>
        <translation>Dónde se guardan los récords</translation>
    </message>
    <message>
        <source>In the file %1. Deleting it forgets every record.</source>
        <extracomment>%1 is the profile&apos;s path, the same in every language.</extracomment>
        <translation>En el archivo %1. Al borrarlo se olvidan todos los récords.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>full screen; F11 again leaves it</source>
        <translation>pantalla completa; F11 otra vez la deja</translation>
    </message>
    <message>
        <source>Smooth motion draws every move at the screen&apos;s pace; Move speed makes it Fast or Instant. A key pressed while the balls still roll is played as soon as they stop. The window, Select game and this page can be made larger; the window and Select game open again at the size you gave them. Minimised, the game pauses.</source>
        <translation>Movimiento suave dibuja cada movimiento al ritmo de la pantalla; Velocidad lo hace rápido o instantáneo. Una tecla pulsada mientras las bolas aún ruedan se juega en cuanto se detienen. La ventana, «Elegir partida» y esta página pueden agrandarse; la ventana y «Elegir partida» vuelven a abrirse al tamaño que les diste. Minimizada, la partida se pausa.</translation>
    </message>
    <message>
        <source>statistics of this game, this list and every game</source>
        <translation>estadísticas de esta partida, de esta lista y de todas las partidas</translation>
    </message>
</context>
<context>
    <name>CLevelSetsDlg</name>
    <message>
        <source>by %1</source>
        <extracomment>Under a level set&apos;s title: who made it.</extracomment>
        <translation>por %1</translation>
    </message>
    <message>
        <source>mixed sizes</source>
        <extracomment>The board size of a level set whose games are not all of one size.</extracomment>
        <translation>tamaños variados</translation>
    </message>
    <message>
        <source>%L1 of %L2 solved, %L3 optimal</source>
        <extracomment>%1 games of the set solved, of %2 games; %3 of them in the fewest possible moves.</extracomment>
        <translation>resueltas: %L1 de %L2, óptimas: %L3</translation>
    </message>
    <message>
        <source>%L1 of %L2 solved</source>
        <extracomment>%1 games of the set solved, of %2 games.</extracomment>
        <translation>resueltas: %L1 de %L2</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Leyendo…</translation>
    </message>
    <message>
        <source>%1, reading</source>
        <extracomment>A screen reader&apos;s words for a level set whose figures are still being read.</extracomment>
        <translation>%1, leyendo</translation>
    </message>
    <message>
        <source>Cannot be chosen: %1</source>
        <extracomment>Instead of a level set&apos;s progress: why it cannot be chosen (&quot;no game in it&quot;).</extracomment>
        <translation>No se puede elegir: %1</translation>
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
        <translation>Conjuntos de niveles</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CNewRandomGameDlg</name>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1: %2 to %3 moves</source>
        <extracomment>A difficulty and its range of shortest-solution lengths: &quot;Easy: 4 to 8 moves&quot;.</extracomment>
        <translation>%1: de %2 a %3 movimientos</translation>
    </message>
</context>
<context>
    <name>CSelectGameDlg</name>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>%1, no solution</source>
        <translation>%1, sin solución</translation>
    </message>
    <message>
        <source>%1, no best time</source>
        <translation>%1, aún sin mejor tiempo</translation>
    </message>
    <message>
        <source>%1, best time %2, %3</source>
        <translation>%1, mejor tiempo %2, %3</translation>
    </message>
    <message>
        <source>%1 — %L2 of %L3 solved, %L4 optimal</source>
        <extracomment>Select game&apos;s caption. %1 is the dialog&apos;s title (&quot;Select game&quot;), %2 the games solved, %3 the games in the list, %4 the games solved in the fewest possible moves.</extracomment>
        <translation>%1 — resueltas: %L2 de %L3, óptimas: %L4</translation>
    </message>
    <message>
        <source>%1, solved in the fewest moves, best time %2, %3, fewest moves %4</source>
        <translation>%1, resuelta con el mínimo de movimientos, mejor tiempo %2, %3, menos movimientos: %4</translation>
    </message>
    <message>
        <source>%1, solved, best time %2, %3, fewest moves %4</source>
        <translation>%1, resuelta, mejor tiempo %2, %3, menos movimientos: %4</translation>
    </message>
</context>
<context>
    <name>CStatisticsDlg</name>
    <message>
        <source>This game</source>
        <translation>Esta partida</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Mejores tiempos</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Menos movimientos</translation>
    </message>
    <message>
        <source>Plays begun</source>
        <translation>Partidas empezadas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Won with help</source>
        <translation>Ganadas con ayuda</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Tiempo jugado</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Óptimas</translation>
    </message>
    <message>
        <source>No solution known</source>
        <translation>Sin solución conocida</translation>
    </message>
    <message numerus="yes">
        <source>Shortest solution: %n move</source>
        <translation>
            <numerusform>Solución más corta: %n movimiento</numerusform>
            <numerusform>Solución más corta: %n movimiento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shortest solution: %n moves</source>
        <translation>
            <numerusform>Solución más corta: %n movimiento</numerusform>
            <numerusform>Solución más corta: %n movimientos</numerusform>
        </translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resueltas</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Tiempo total</translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n día</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>The history of wins could not be read: %1</source>
        <extracomment>%1 is why, as the system tells it: &quot;permission denied&quot;.</extracomment>
        <translation>No se pudo leer el historial de victorias: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line of the history could not be read.</source>
        <translation>
            <numerusform>No se pudo leer %n línea del historial.</numerusform>
            <numerusform>No se pudo leer %n línea del historial.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the history could not be read.</source>
        <translation>
            <numerusform>No se pudo leer %n línea del historial.</numerusform>
            <numerusform>No se pudieron leer %n líneas del historial.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history of wins is very long: only its newest part was read.</source>
        <translation>El historial de victorias es muy largo: solo se leyó su parte más reciente.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Esta lista</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Todas las partidas</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Archivos CSV</translation>
    </message>
    <message>
        <source>The history of wins could not be exported.</source>
        <translation>No se pudo exportar el historial de victorias.</translation>
    </message>
    <message>
        <source>Optimal: no solution is shorter.</source>
        <extracomment>Under the places of the fewest moves, beside the mark of those that are optimal.</extracomment>
        <translation>Óptimo: ninguna solución es más corta.</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Racha de victorias más larga</translation>
    </message>
    <message>
        <source>Daily streak</source>
        <extracomment>The daily games won without help on the days up to today or yesterday.</extracomment>
        <translation>Racha de partidas del día</translation>
    </message>
    <message>
        <source>Longest daily streak</source>
        <translation>Racha más larga de partidas del día</translation>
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
        <translation>Partida: %1</translation>
    </message>
    <message>
        <source>Solved with help: the time is not recorded.</source>
        <translation>Resuelta con ayuda: el tiempo no se registra.</translation>
    </message>
    <message>
        <source>Your time: %1</source>
        <translation>Tu tiempo: %1</translation>
    </message>
    <message>
        <source>Best time %1: %2, your time</source>
        <translation>Mejor tiempo %1: %2, tu tiempo</translation>
    </message>
    <message>
        <source>Best time %1: empty</source>
        <translation>Mejor tiempo %1: libre</translation>
    </message>
    <message>
        <source>Best time %1: %2, %3</source>
        <translation>Mejor tiempo %1: %2, %3</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Fewest moves %1: %2, your moves</source>
        <translation>Menos movimientos %1: %2, tus movimientos</translation>
    </message>
    <message>
        <source>Fewest moves %1: empty</source>
        <translation>Menos movimientos %1: libre</translation>
    </message>
    <message>
        <source>Fewest moves %1: %2, %3</source>
        <translation>Menos movimientos %1: %2, %3</translation>
    </message>
    <message>
        <source>Optimal: no solution is shorter.</source>
        <translation>Óptimo: ninguna solución es más corta.</translation>
    </message>
    <message>
        <source>A shortest solution takes one move.</source>
        <translation>La solución más corta requiere un movimiento.</translation>
    </message>
    <message numerus="yes">
        <source>A shortest solution takes %n moves.</source>
        <translation>
            <numerusform>La solución más corta requiere %n movimiento.</numerusform>
            <numerusform>La solución más corta requiere %n movimientos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your moves: %1</source>
        <translation>Tus movimientos: %1</translation>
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
        <translation>Inclina el laberinto para que cada bola ruede al hoyo de su color.

Herramientas para autores de niveles, sin pantalla:
  tevrin --check ARCHIVO... [-j N]
                            comprueba cada línea de archivos como Cargar
  tevrin --solve LÍNEA      una solución más corta: U D L R, U sube una fila
  tevrin --generate TAMAÑO CANTIDAD [--min-moves M] [--seed S] [-j N]
                            CANTIDAD líneas nuevas con solución, de 3, 5 o 7
--generate: CANTIDAD de 1 a %1; --min-moves vale por defecto
%2, como mucho la más larga conocida:
%3; se rinde tras %4 segundos
sin una línea nueva.
-j N: las partidas que --check juzga a la vez, N de 1 a %6; por defecto una
por CPU que el programa puede usar. --generate lo acepta pero escribe sus
líneas una tras otra: cada tablero depende de las búsquedas anteriores.
Códigos de salida: --check 0 si cada línea es una partida con solución y clave
propia, 1 si no, 2 si un archivo no se puede leer; --solve 0 resuelta, 1 sin
solución, 2 no es una partida; --generate 0 hecho, 2 rechazado o abandonado.
Todo uso incorrecto de las opciones termina con %5, herramientas incluidas.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda de las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>Paint the first frame into &lt;file&gt; (PNG) and exit, without a window or display.</source>
        <translation>Dibuja el primer fotograma en &lt;archivo&gt; (PNG) y sale, sin ventana ni pantalla.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>With --screenshot: the picture a screen of scale &lt;F&gt; shows, 400 x F pixels a side; F from 1 to 4.</source>
        <translation>Con --screenshot: la imagen que muestra una pantalla a escala &lt;F&gt;, 400 x F píxeles de lado; F de 1 a 4.</translation>
    </message>
    <message>
        <source>Check the game files named after it, line by line.</source>
        <translation>Comprueba línea a línea los archivos de partidas que siguen.</translation>
    </message>
    <message>
        <source>Print a shortest solution of the game line after it.</source>
        <translation>Muestra una solución más corta de la línea de partida que sigue.</translation>
    </message>
    <message>
        <source>Write COUNT new game lines of size SIZE (3, 5 or 7).</source>
        <translation>Escribe CANTIDAD líneas de partida nuevas de tamaño TAMAÑO (3, 5 o 7).</translation>
    </message>
    <message>
        <source>With --generate: the least shortest solution, in moves.</source>
        <translation>Con --generate: la solución más corta mínima, en movimientos.</translation>
    </message>
    <message>
        <source>With --generate: the seed; the same seed, the same lines.</source>
        <translation>Con --generate: la semilla; la misma semilla, las mismas líneas.</translation>
    </message>
    <message>
        <source>With --check or --generate: the threads at work, 1 to %1.</source>
        <translation>Con --check o --generate: los hilos en marcha, de 1 a %1.</translation>
    </message>
    <message>
        <source>game</source>
        <translation>partida</translation>
    </message>
    <message>
        <source>One game line to play first, e.g. 3001122202122fbe5 Open field; or one game file, whose games become the list (as Game &gt; Load makes it) and whose first game that can be won is played. Anything else is said on standard error and the game starts as usual.</source>
        <extracomment>The example game line is read by a script that checks it can be won: keep it as it is.</extracomment>
        <translation>Una línea de partida para jugar primero, p. ej. 3001122202122fbe5 Open field; o un archivo de partidas, cuyas partidas pasan a ser la lista (como hace Partida &gt; Cargar) y cuya primera partida que se puede ganar se juega. Cualquier otra cosa se indica en la salida de error y el juego empieza como siempre.</translation>
    </message>
    <message>
        <source>[game line... | game file]</source>
        <translation>[línea de partida... | archivo de partidas]</translation>
    </message>
    <message>
        <source>-j (--jobs) goes with --check and --generate only</source>
        <translation>-j (--jobs) solo va con --check y --generate</translation>
    </message>
    <message>
        <source>--check, --solve and --generate go one at a time</source>
        <translation>--check, --solve y --generate van de uno en uno</translation>
    </message>
    <message>
        <source>--screenshot does not go with the tools for level authors</source>
        <translation>--screenshot no va con las herramientas para autores de niveles</translation>
    </message>
    <message>
        <source>the count of --generate must be a whole number from 1 to %1, not &apos;-%2&apos;</source>
        <translation>la cantidad de --generate debe ser un número entero de 1 a %1, no «-%2»</translation>
    </message>
    <message>
        <source>--scale does not go with the tools for level authors</source>
        <translation>--scale no va con las herramientas para autores de niveles</translation>
    </message>
    <message>
        <source>--min-moves and --seed go with --generate only</source>
        <translation>--min-moves y --seed solo van con --generate</translation>
    </message>
    <message>
        <source>-j (--jobs) takes a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>-j (--jobs) necesita un número entero de 1 a %1, no «%2»</translation>
    </message>
    <message>
        <source>--generate takes SIZE and COUNT, e.g. --generate 5 10</source>
        <translation>--generate necesita TAMAÑO y CANTIDAD, p. ej. --generate 5 10</translation>
    </message>
    <message>
        <source>Tevrin %1
Copyright 2026 Marloq
MIT licence: see /usr/share/doc/tevrin/copyright
</source>
        <translation>Tevrin %1
Copyright 2026 Marloq
Licencia MIT: véase /usr/share/doc/tevrin/copyright
</translation>
    </message>
    <message>
        <source>--scale goes with --screenshot only</source>
        <translation>--scale solo va con --screenshot</translation>
    </message>
    <message>
        <source>--screenshot needs the name of the PNG file to write</source>
        <translation>--screenshot necesita el nombre del archivo PNG que escribir</translation>
    </message>
    <message>
        <source>--scale takes a number from 1 to 4, such as 2 or 1.5, not &apos;%1&apos;</source>
        <translation>--scale necesita un número de 1 a 4, como 2 o 1.5, no «%1»</translation>
    </message>
    <message>
        <source>needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY is set (tevrin --screenshot FILE works without one)</source>
        <translation>necesita una sesión gráfica, pero no están definidas ni DISPLAY ni WAYLAND_DISPLAY (tevrin --screenshot ARCHIVO funciona sin ella)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a game file nor a game line; starting as usual</source>
        <translation>«%1» no es ni un archivo de partidas ni una línea de partida; el juego empieza como siempre</translation>
    </message>
</context>
<context>
    <name>DailyGame</name>
    <message>
        <source>Tevrin daily %1 · %2 × %2 · %3 moves · %4</source>
        <extracomment>Shared after a win of the daily game: %1 its date, %2 the board&apos;s side, %3 the moves, %4 the time. &quot;Tevrin&quot; is the game&apos;s name.</extracomment>
        <translation>Tevrin, partida del día %1 · %2 × %2 · %3 movimientos · %4</translation>
    </message>
    <message>
        <source>Tevrin daily %1 · %2 × %2 · %3 moves (shortest %4) · %5</source>
        <extracomment>Shared after a win of the daily game: %1 its date, %2 the board&apos;s side, %3 the moves, %4 the fewest moves that solve it, %5 the time. &quot;Tevrin&quot; is the game&apos;s name.</extracomment>
        <translation>Tevrin, partida del día %1 · %2 × %2 · %3 movimientos (mínimo %4) · %5</translation>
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
        <translation>¡Rueda las bolas de colores
hasta los hoyos de su color!</translation>
    </message>
    <message>
        <source>Please visit the program&apos;s homepage
for the latest updates.</source>
        <translation>Visita la web del programa
para ver las novedades.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Best times:</source>
        <translation>Mejores tiempos:</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>Select game</source>
        <translation>Elegir partida</translation>
    </message>
    <message>
        <source>Board size:</source>
        <translation>Tamaño del tablero:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Dificultad:</translation>
    </message>
    <message>
        <source>New random game</source>
        <translation>Nueva partida aleatoria</translation>
    </message>
    <message>
        <source>Fewest moves:</source>
        <translation>Menos movimientos:</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1 (DISPLAY is not set)</source>
        <translation>%1 (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>%1 (XDG_RUNTIME_DIR is not set)</source>
        <translation>%1 (XDG_RUNTIME_DIR no está definida)</translation>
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
        <translation>no se puede conectar con la pantalla %1</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <translation>%1 es un enlace a %2, que no existe</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is %3, not a file</source>
        <translation>%1 es un enlace a %2, que es %3, no un archivo</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 is %2, not a file</source>
        <translation>%1 es %2, no un archivo</translation>
    </message>
    <message>
        <source>the folder %1 is read-only</source>
        <translation>la carpeta %1 es de solo lectura</translation>
    </message>
    <message>
        <source>a new file cannot be made in the folder %1: %2</source>
        <translation>no se puede crear un archivo nuevo en la carpeta %1: %2</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un archivo</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a file of no known kind</source>
        <translation>un archivo de tipo desconocido</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 es de solo lectura</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>no se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>no se puede reemplazar %1: %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 es %2</translation>
    </message>
    <message>
        <source>%1, not a folder</source>
        <translation>%1, no una carpeta</translation>
    </message>
    <message>
        <source>%1, so the folder %2 cannot be made</source>
        <translation>%1, así que no se puede crear la carpeta %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>the note %1 cannot be made: %2</source>
        <translation>no se puede crear la nota %1: %2</translation>
    </message>
    <message>
        <source>the play record %1</source>
        <translation>el registro de la partida %1</translation>
    </message>
    <message>
        <source>the lock %1</source>
        <translation>el bloqueo %1</translation>
    </message>
    <message>
        <source>%1 cannot be taken: %2</source>
        <translation>no se puede adquirir %1: %2</translation>
    </message>
    <message>
        <source>the play record %1 is larger than %2 MB</source>
        <translation>el registro de la partida %1 ocupa más de %2 MB</translation>
    </message>
    <message>
        <source>the play record %1 cannot be written: %2</source>
        <translation>no se puede escribir el registro de la partida %1: %2</translation>
    </message>
    <message>
        <source>the history of wins %1</source>
        <translation>el historial de victorias %1</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>el archivo %1</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>a device, not a plain file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>a pipe, not a plain file</source>
        <translation>es una tubería, no un archivo normal</translation>
    </message>
    <message>
        <source>a socket, not a plain file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>too large: %1.%2 MB, more than the %3 MB a game file may hold</source>
        <translation>demasiado grande: %1,%2 MB, más de los %3 MB que puede tener un archivo de partidas</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>no hay nombre de archivo</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>error de lectura: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>cambió mientras se leía</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>no game in it</source>
        <translation>no contiene ninguna partida</translation>
    </message>
    <message>
        <source>no line in it</source>
        <translation>no contiene ninguna línea</translation>
    </message>
</context>
<context>
    <name>KeptPlay</name>
    <message>
        <source>the record is empty</source>
        <translation>el registro está vacío</translation>
    </message>
    <message>
        <source>the record is too large</source>
        <translation>el registro es demasiado grande</translation>
    </message>
    <message>
        <source>the record is cut short</source>
        <translation>el registro está incompleto</translation>
    </message>
    <message>
        <source>the record is damaged</source>
        <translation>el registro está dañado</translation>
    </message>
    <message>
        <source>the record was written by a later version of Tevrin</source>
        <translation>el registro lo escribió una versión más reciente de Tevrin</translation>
    </message>
    <message>
        <source>its game is not a game</source>
        <translation>su partida no es una partida válida</translation>
    </message>
    <message>
        <source>the key of its best times does not fit its game</source>
        <translation>la clave de sus mejores tiempos no corresponde a su partida</translation>
    </message>
    <message>
        <source>its moves do not follow the rules</source>
        <translation>sus movimientos no siguen las reglas</translation>
    </message>
    <message>
        <source>its clock is out of range</source>
        <translation>su reloj está fuera de rango</translation>
    </message>
    <message>
        <source>its turns of the view are out of range</source>
        <translation>el giro de su vista está fuera de rango</translation>
    </message>
    <message>
        <source>its place in the list is out of range</source>
        <translation>su lugar en la lista está fuera de rango</translation>
    </message>
    <message>
        <source>the path of its game file is empty</source>
        <translation>la ruta de su archivo de partidas está vacía</translation>
    </message>
    <message>
        <source>the path of its game file holds a NUL byte</source>
        <translation>la ruta de su archivo de partidas contiene un byte NUL</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>character %1</source>
        <translation>carácter %1</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>un espacio</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>un tabulador</translation>
    </message>
    <message>
        <source>a NUL byte</source>
        <translation>un byte NUL</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation>el byte 0x%1</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>the start row of the red ball</source>
        <translation>la fila inicial de la bola roja</translation>
    </message>
    <message>
        <source>the start column of the red ball</source>
        <translation>la columna inicial de la bola roja</translation>
    </message>
    <message>
        <source>the start row of the green ball</source>
        <translation>la fila inicial de la bola verde</translation>
    </message>
    <message>
        <source>the start column of the green ball</source>
        <translation>la columna inicial de la bola verde</translation>
    </message>
    <message>
        <source>the start row of the blue ball</source>
        <translation>la fila inicial de la bola azul</translation>
    </message>
    <message>
        <source>the start column of the blue ball</source>
        <translation>la columna inicial de la bola azul</translation>
    </message>
    <message>
        <source>the row of the red slot</source>
        <translation>la fila del hoyo rojo</translation>
    </message>
    <message>
        <source>the column of the red slot</source>
        <translation>la columna del hoyo rojo</translation>
    </message>
    <message>
        <source>the row of the green slot</source>
        <translation>la fila del hoyo verde</translation>
    </message>
    <message>
        <source>the column of the green slot</source>
        <translation>la columna del hoyo verde</translation>
    </message>
    <message>
        <source>the row of the blue slot</source>
        <translation>la fila del hoyo azul</translation>
    </message>
    <message>
        <source>the column of the blue slot</source>
        <translation>la columna del hoyo azul</translation>
    </message>
    <message>
        <source>all three balls start on one cell, %1</source>
        <translation>las tres bolas empiezan en la misma casilla, %1</translation>
    </message>
    <message>
        <source>all three slots are on one cell, %1</source>
        <translation>los tres hoyos están en la misma casilla, %1</translation>
    </message>
    <message>
        <source>the red and the green ball start on one cell, %1</source>
        <translation>la bola roja y la verde empiezan en la misma casilla, %1</translation>
    </message>
    <message>
        <source>the red and the green slot are on one cell, %1</source>
        <translation>el hoyo rojo y el verde están en la misma casilla, %1</translation>
    </message>
    <message>
        <source>the red and the blue ball start on one cell, %1</source>
        <translation>la bola roja y la azul empiezan en la misma casilla, %1</translation>
    </message>
    <message>
        <source>the red and the blue slot are on one cell, %1</source>
        <translation>el hoyo rojo y el azul están en la misma casilla, %1</translation>
    </message>
    <message>
        <source>the green and the blue ball start on one cell, %1</source>
        <translation>la bola verde y la azul empiezan en la misma casilla, %1</translation>
    </message>
    <message>
        <source>the green and the blue slot are on one cell, %1</source>
        <translation>el hoyo verde y el azul están en la misma casilla, %1</translation>
    </message>
    <message>
        <source>the rest of a line longer than %1 characters, from its character %2</source>
        <translation>el resto de una línea de más de %1 caracteres, desde su carácter %2</translation>
    </message>
    <message>
        <source>not a game line</source>
        <translation>no es una línea de partida</translation>
    </message>
    <message>
        <source>%1 (%2) is a NUL byte, not %3</source>
        <translation>%1 (%2) es un byte NUL, no %3</translation>
    </message>
    <message>
        <source>the line ends after %1 characters: %2 (%3) is missing</source>
        <translation>la línea termina tras %1 caracteres: falta %2 (%3)</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>la línea está vacía</translation>
    </message>
    <message>
        <source>the line begins with %1, not with its size digit 3, 5 or 7</source>
        <translation>la línea empieza por %1, no por su dígito de tamaño 3, 5 o 7</translation>
    </message>
    <message>
        <source>the size digit is %1, not 3, 5 or 7</source>
        <translation>el dígito de tamaño es %1, no 3, 5 o 7</translation>
    </message>
    <message>
        <source>a digit from 0 to %1</source>
        <translation>un dígito de 0 a %1</translation>
    </message>
    <message>
        <source>%1 (%2) is %3, not a digit from 0 to %4</source>
        <translation>%1 (%2) es %3, no un dígito de 0 a %4</translation>
    </message>
    <message>
        <source>%1 is %2, the board has rows 0 to %3</source>
        <translation>%1 es %2, el tablero tiene las filas 0 a %3</translation>
    </message>
    <message>
        <source>%1 is %2, the board has columns 0 to %3</source>
        <translation>%1 es %2, el tablero tiene las columnas 0 a %3</translation>
    </message>
    <message>
        <source>passage digit %1 of %2</source>
        <translation>el dígito de paso %1 de %2</translation>
    </message>
    <message>
        <source>the line ends after %1 characters: %2 (%3) is missing: a %4 board needs %5</source>
        <translation>la línea termina tras %1 caracteres: falta %2 (%3): un tablero de %4 necesita %5</translation>
    </message>
    <message>
        <source>a hexadecimal digit</source>
        <translation>un dígito hexadecimal</translation>
    </message>
    <message>
        <source>%1 (%2) is %3: a %4 board needs %5 passage digits</source>
        <translation>%1 (%2) es %3: un tablero de %4 necesita %5 dígitos de paso</translation>
    </message>
    <message>
        <source>%1 (%2) is %3, not a hexadecimal digit</source>
        <translation>%1 (%2) es %3, no un dígito hexadecimal</translation>
    </message>
    <message>
        <source>%1 (%2) opens the cell at %3 to the right, off the board: the game drops that passage, so the line does not begin with its key</source>
        <translation>%1 (%2) abre la casilla en %3 hacia la derecha, fuera del tablero: el juego descarta ese paso, así que la línea no empieza por su clave</translation>
    </message>
    <message>
        <source>%1 (%2) opens the cell at %3 downward, off the board: the game drops that passage, so the line does not begin with its key</source>
        <translation>%1 (%2) abre la casilla en %3 hacia abajo, fuera del tablero: el juego descarta ese paso, así que la línea no empieza por su clave</translation>
    </message>
    <message>
        <source>no blank or tab between the passage digits and the name: %1 is %2 (a %3 board takes %4 passage digits: one too many, or the wrong size digit?)</source>
        <translation>no hay espacio ni tabulador entre los dígitos de paso y el nombre: %1 es %2 (un tablero de %3 lleva %4 dígitos de paso: ¿uno de más, o un dígito de tamaño equivocado?)</translation>
    </message>
    <message>
        <source>no blank or tab between the passage digits and the name: %1 is %2</source>
        <translation>no hay espacio ni tabulador entre los dígitos de paso y el nombre: %1 es %2</translation>
    </message>
    <message>
        <source>a NUL byte at %1: the game reads the line only up to it</source>
        <translation>un byte NUL en el %1: el juego solo lee la línea hasta ahí</translation>
    </message>
    <message>
        <source>the name is missing</source>
        <translation>falta el nombre</translation>
    </message>
    <message>
        <source>the rest of a line longer than %1 characters, from its character %2: %3</source>
        <translation>el resto de una línea de más de %1 caracteres, desde su carácter %2: %3</translation>
    </message>
    <message>
        <source>%1 (the line is longer than %2 characters: the game reads it in pieces of %2)</source>
        <translation>%1 (la línea tiene más de %2 caracteres: el juego la lee en trozos de %2)</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters: the game reads its first %1 as this game and the rest as further lines</source>
        <translation>la línea tiene más de %1 caracteres: el juego lee sus primeros %1 como esta partida y el resto como otras líneas</translation>
    </message>
    <message>
        <source>binary data: a NUL byte on line %1; the rest is not checked</source>
        <translation>datos binarios: un byte NUL en la línea %1; el resto no se comprueba</translation>
    </message>
</context>
<context>
    <name>LevelSets</name>
    <message>
        <source>Built-in levels</source>
        <translation>Niveles incluidos</translation>
    </message>
    <message>
        <source>no set of that name ships with the game</source>
        <translation>el juego no trae ningún conjunto con ese nombre</translation>
    </message>
</context>
<context>
    <name>LoadCommand</name>
    <message>
        <source>Tevrin files</source>
        <translation>Archivos de Tevrin</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Bad file!</source>
        <translation>¡Archivo no válido!</translation>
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
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>New random &amp;game...</source>
        <translation>Nueva partida &amp;aleatoria...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>Re&amp;iniciar</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>Resol&amp;ver</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>N&amp;ext game</source>
        <translation>Si&amp;guiente partida</translation>
    </message>
    <message>
        <source>&amp;Copy game</source>
        <translation>C&amp;opiar partida</translation>
    </message>
    <message>
        <source>Pas&amp;te game</source>
        <translation>P&amp;egar partida</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Built-in levels</source>
        <translation>Niveles inc&amp;luidos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;X-flip</source>
        <translation>Reflejo &amp;horizontal</translation>
    </message>
    <message>
        <source>&amp;Y-flip</source>
        <translation>Reflejo &amp;vertical</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Girar</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Color</translation>
    </message>
    <message>
        <source>&amp;Black &amp;&amp; white</source>
        <translation>&amp;Blanco y negro</translation>
    </message>
    <message>
        <source>&amp;Marks</source>
        <translation>&amp;Marcas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de Tevrin</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>Página &amp;web</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Smooth motion</source>
        <translation>Movimiento &amp;suave</translation>
    </message>
    <message>
        <source>Move speed: &amp;Normal</source>
        <translation>Velocidad: &amp;normal</translation>
    </message>
    <message>
        <source>Move speed: &amp;Instant</source>
        <translation>Velocidad: &amp;instantánea</translation>
    </message>
    <message>
        <source>Move speed: F&amp;ast</source>
        <translation>Velocidad: &amp;rápida</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>Es&amp;tadísticas...</translation>
    </message>
    <message>
        <source>Dail&amp;y game</source>
        <translation>Partida de &amp;hoy</translation>
    </message>
    <message>
        <source>C&amp;opy result</source>
        <translation>Copiar &amp;mi resultado</translation>
    </message>
    <message>
        <source>Le&amp;vel sets...</source>
        <translation>Con&amp;juntos de niveles...</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>no file name was given</source>
        <translation>no se indicó ningún nombre de archivo</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot make the picture for %1</source>
        <translation>no se puede crear la imagen para %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot write the picture to %1: %2</source>
        <translation>no se puede escribir la imagen en %1: %2</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>no working copy of the profile can be made in %1: %2</source>
        <translation>no se puede crear una copia de trabajo del perfil en %1: %2</translation>
    </message>
    <message>
        <source>the profile %1</source>
        <translation>el perfil %1</translation>
    </message>
    <message>
        <source>the working copy %1 of the profile</source>
        <translation>la copia de trabajo %1 del perfil</translation>
    </message>
    <message>
        <source>the working copy %1 of the profile cannot be written</source>
        <translation>no se puede escribir la copia de trabajo %1 del perfil</translation>
    </message>
    <message>
        <source>the lock %1</source>
        <translation>el bloqueo %1</translation>
    </message>
    <message>
        <source>left by host %1, process %2</source>
        <translation>dejado por el equipo %1, proceso %2</translation>
    </message>
    <message>
        <source>left over</source>
        <translation>abandonado</translation>
    </message>
    <message>
        <source>another copy of the game (host %1, process %2) held the lock %3 too long</source>
        <translation>otra copia del juego (equipo %1, proceso %2) retuvo el bloqueo %3 demasiado tiempo</translation>
    </message>
    <message>
        <source>another copy of the game held the lock %1 too long</source>
        <translation>otra copia del juego retuvo el bloqueo %1 demasiado tiempo</translation>
    </message>
    <message>
        <source>the folder %1 is read-only, so the lock %2 cannot be made</source>
        <translation>la carpeta %1 es de solo lectura, así que no se puede crear el bloqueo %2</translation>
    </message>
    <message>
        <source>the lock %1 cannot be made: %2</source>
        <translation>no se puede crear el bloqueo %1: %2</translation>
    </message>
    <message>
        <source>the lock %1, %2, cannot be removed: %3</source>
        <translation>no se puede quitar el bloqueo %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>SceneContext</name>
    <message>
        <source>the EGL driver offers no desktop OpenGL.</source>
        <translation>el controlador EGL no ofrece OpenGL de escritorio.</translation>
    </message>
    <message>
        <source>the EGL driver cannot make a context current without a surface.</source>
        <translation>el controlador EGL no puede activar un contexto sin superficie.</translation>
    </message>
    <message>
        <source>no desktop OpenGL compatibility context could be created.</source>
        <translation>no se pudo crear un contexto de compatibilidad de OpenGL de escritorio.</translation>
    </message>
    <message>
        <source>the OpenGL context could not be made current.</source>
        <translation>no se pudo activar el contexto OpenGL.</translation>
    </message>
    <message>
        <source>the OpenGL driver has no usable 400 x 400 framebuffer object.</source>
        <translation>el controlador OpenGL no tiene un objeto framebuffer de 400 x 400 utilizable.</translation>
    </message>
    <message>
        <source>no EGL display could be initialised (is an EGL driver installed?).</source>
        <translation>no se pudo inicializar ninguna pantalla EGL (¿hay un controlador EGL instalado?).</translation>
    </message>
    <message>
        <source>No OpenGL context for the 3D view: %1</source>
        <translation>No hay contexto OpenGL para la vista 3D: %1</translation>
    </message>
</context>
<context>
    <name>SceneTexts</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Paused where you left off: P or a move key plays on.</source>
        <translation>En pausa: P o una tecla de dirección para seguir.</translation>
    </message>
</context>
<context>
    <name>Screenshot</name>
    <message>
        <source>Bad file! %1</source>
        <translation>¡Archivo no válido! %1</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Reading games… %1 %</source>
        <translation>Leyendo partidas… %1 %</translation>
    </message>
    <message>
        <source>Making a random game…</source>
        <translation>Creando una partida aleatoria…</translation>
    </message>
    <message>
        <source>Searching for a hint…</source>
        <translation>Buscando una pista…</translation>
    </message>
    <message>
        <source>Next game: %1</source>
        <translation>Siguiente partida: %1</translation>
    </message>
    <message>
        <source>No game could be made this time: please try again.</source>
        <translation>No se pudo crear ninguna partida: inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The clipboard holds no game line.</source>
        <translation>El portapapeles no contiene ninguna línea de partida.</translation>
    </message>
    <message>
        <source>No way to the goal from here: undo or restart</source>
        <translation>Ya no se llega a la meta: deshaz o reinicia</translation>
    </message>
    <message>
        <source>This game has no solution</source>
        <translation>Esta partida no tiene solución</translation>
    </message>
    <message>
        <source>Moves %1 · No solution</source>
        <translation>Movimientos %1 · Sin solución</translation>
    </message>
    <message>
        <source>Moves %1 · Shortest %2</source>
        <translation>Movimientos %1 · Mínimo %2</translation>
    </message>
    <message>
        <source>Your time could not be saved: %1.</source>
        <translation>No se pudo guardar el tiempo: %1.</translation>
    </message>
    <message>
        <source>Your play could not be kept for the next start: %1.</source>
        <translation>No se pudo guardar tu partida para el próximo inicio: %1.</translation>
    </message>
    <message>
        <source>The game file %1 could not be read again (%2): the built-in levels are the list.</source>
        <translation>No se pudo volver a leer el archivo de partidas %1 (%2): la lista son los niveles incluidos.</translation>
    </message>
    <message>
        <source>The game file %1 no longer holds the game in play: the built-in levels are the list.</source>
        <translation>El archivo de partidas %1 ya no contiene la partida en curso: la lista son los niveles incluidos.</translation>
    </message>
    <message>
        <source>The last play could not be restored: %1.</source>
        <translation>No se pudo recuperar la última partida: %1.</translation>
    </message>
    <message>
        <source>its game file %1 is %2, not a file</source>
        <translation>su archivo de partidas %1 es %2, no un archivo</translation>
    </message>
    <message>
        <source>Reading the statistics…</source>
        <translation>Leyendo las estadísticas…</translation>
    </message>
    <message>
        <source>Your win could not be added to the history of wins: %1.</source>
        <translation>No se pudo añadir tu victoria al historial de victorias: %1.</translation>
    </message>
    <message>
        <source>%1 · %2 of %3</source>
        <translation>%1 · %2 de %3</translation>
    </message>
    <message>
        <source>The result is on the clipboard.</source>
        <translation>El resultado está en el portapapeles.</translation>
    </message>
    <message>
        <source>Looking for level sets…</source>
        <translation>Buscando conjuntos de niveles…</translation>
    </message>
</context>
<context>
    <name>Thumbnail</name>
    <message>
        <source>No solution</source>
        <translation>Sin solución</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>Below a game&apos;s picture: its best time, then the player who holds it.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message numerus="yes">
        <source>%n move</source>
        <translation>
            <numerusform>%n movimiento</numerusform>
            <numerusform>%n movimiento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n movimiento</numerusform>
            <numerusform>%n movimientos</numerusform>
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
            <numerusform>%n movimiento</numerusform>
            <numerusform>%n movimiento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n movimiento</numerusform>
            <numerusform>%n movimientos</numerusform>
        </translation>
    </message>
    <message>
        <source>No wins of this game yet.</source>
        <translation>Esta partida aún no se ha ganado.</translation>
    </message>
    <message numerus="yes">
        <source>%n win of this game, by date:</source>
        <translation>
            <numerusform>%n victoria en esta partida, por fecha:</numerusform>
            <numerusform>%n victoria en esta partida, por fecha:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wins of this game, by date:</source>
        <translation>
            <numerusform>%n victoria en esta partida, por fecha:</numerusform>
            <numerusform>%n victorias en esta partida, por fecha:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, time %2, %3</source>
        <extracomment>A win on the chart: its date, its time on the clock, its moves (&quot;14 moves&quot;).</extracomment>
        <translation>%1, tiempo %2, %3</translation>
    </message>
    <message>
        <source>%1, optimal</source>
        <extracomment>A win in the fewest moves any solution takes.</extracomment>
        <translation>%1, óptima</translation>
    </message>
    <message>
        <source>%1, with help</source>
        <extracomment>A win with Hint or Solve.</extracomment>
        <translation>%1, con ayuda</translation>
    </message>
    <message>
        <source>Chart of this game&apos;s wins</source>
        <translation>Gráfico de las victorias de esta partida</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Movimientos</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Óptima</translation>
    </message>
    <message>
        <source>With help</source>
        <translation>Con ayuda</translation>
    </message>
</context>
</TS>
