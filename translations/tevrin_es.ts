<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
</context>
<context>
    <name>std</name>
    <message>
        <source>no working copy of the profile can be made in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
