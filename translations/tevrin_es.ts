<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
</context>
<context>
    <name>SceneTexts</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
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
</context>
<context>
    <name>std</name>
    <message>
        <source>no working copy of the profile can be made in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
