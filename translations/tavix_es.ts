<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Board</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>Joins the last two names of a list of keys: &quot;Escape or Ctrl+Q&quot;.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>A memory game. Repeat the notes the board plays. %1 starts a game; %2 and %3 move the focus and %4 presses what has it; %5 closes the board. Each control tells its own keys.</source>
        <translation>Un juego de memoria. Repite las notas que toca el tablero. %1 empieza una partida; %2 y %3 mueven el foco y %4 pulsa lo que lo tiene; %5 cierra el tablero. Cada control indica sus propias teclas.</translation>
    </message>
    <message numerus="yes">
        <source>top left; keys %1</source>
        <translation>
            <numerusform>arriba a la izquierda; tecla %1</numerusform>
            <numerusform>arriba a la izquierda; teclas %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>top right; keys %1</source>
        <translation>
            <numerusform>arriba a la derecha; tecla %1</numerusform>
            <numerusform>arriba a la derecha; teclas %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom left; keys %1</source>
        <translation>
            <numerusform>abajo a la izquierda; tecla %1</numerusform>
            <numerusform>abajo a la izquierda; teclas %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom right; keys %1</source>
        <translation>
            <numerusform>abajo a la derecha; tecla %1</numerusform>
            <numerusform>abajo a la derecha; teclas %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>begins a new game; keys %1</source>
        <translation>
            <numerusform>empieza una partida nueva; tecla %1</numerusform>
            <numerusform>empieza una partida nueva; teclas %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>steps the level from 1 to 9; keys %1</source>
        <translation>
            <numerusform>cambia el nivel del 1 al 9; tecla %1</numerusform>
            <numerusform>cambia el nivel del 1 al 9; teclas %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the level</source>
        <translation>el nivel</translation>
    </message>
    <message numerus="yes">
        <source>closes the board; keys %1</source>
        <translation>
            <numerusform>cierra el tablero; tecla %1</numerusform>
            <numerusform>cierra el tablero; teclas %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>writes a mail to this address; keys %1</source>
        <translation>
            <numerusform>escribe un correo a esta dirección; tecla %1</numerusform>
            <numerusform>escribe un correo a esta dirección; teclas %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderno</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Tavix menu</source>
        <translation>Menú de Tavix</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Partida nueva</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Soundfont…</source>
        <translation>SoundFont…</translation>
    </message>
    <message>
        <source>MIDI port</source>
        <translation>Puerto MIDI</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>About Tavix</source>
        <translation>Acerca de Tavix</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>Sintetizador integrado</translation>
    </message>
    <message>
        <source>No other ports: %1</source>
        <translation>No hay más puertos: %1</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>Choose a soundfont</source>
        <translation>Elige una SoundFont</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3);;All files (*)</source>
        <translation>SoundFonts (*.sf2 *.sf3);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The sound stays as it was</source>
        <translation>El sonido sigue como estaba</translation>
    </message>
    <message>
        <source>That sound cannot play the board&apos;s notes.</source>
        <translation>Ese sonido no puede tocar las notas del tablero.</translation>
    </message>
    <message>
        <source>The sound is not kept</source>
        <translation>El sonido no se guarda</translation>
    </message>
    <message>
        <source>The board plays with it now, but it could not be kept for the next start.</source>
        <translation>El tablero ya toca con él, pero no se pudo guardar para el próximo inicio.</translation>
    </message>
    <message>
        <source>The theme is not kept</source>
        <translation>El tema no se guarda</translation>
    </message>
    <message>
        <source>The board shows the theme now, but it could not be kept for the next start.</source>
        <translation>El tablero ya muestra el tema, pero no se pudo guardar para el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>the ALSA sequencer port %1, with that device&apos;s own sounds.</source>
        <translation>el puerto %1 del secuenciador ALSA, con los sonidos propios de ese dispositivo.</translation>
    </message>
    <message>
        <source>the built-in synthesizer (FluidSynth) with the soundfont %1. FluidSynth does not tell a soundfont&apos;s own name or licence; the package or the site it came from does.</source>
        <translation>el sintetizador integrado (FluidSynth) con la SoundFont %1. FluidSynth no indica el nombre ni la licencia de una SoundFont; lo hace el paquete o el sitio del que procede.</translation>
    </message>
    <message>
        <source>This one is FluidR3 GM (Debian&apos;s fluid-soundfont-gm), under the MIT licence.</source>
        <translation>Esta es FluidR3 GM (fluid-soundfont-gm de Debian), con licencia MIT.</translation>
    </message>
    <message>
        <source>How to play Tavix</source>
        <translation>Cómo se juega a Tavix</translation>
    </message>
    <message>
        <source>&lt;p&gt;Press &lt;b&gt;Start&lt;/b&gt; (the green jewel in the middle, or %1) to begin. The board lights a pad and plays its note: repeat it by pressing that pad with the left mouse button or its key.&lt;/p&gt;&lt;p&gt;Every round the board plays the whole sequence again, longer by as many notes as the level says; repeat it all. &lt;b&gt;Level&lt;/b&gt; (the blue jewel, or %2) sets how many: 1 to 9. &lt;b&gt;Power&lt;/b&gt; (the red jewel, or %3) closes the board.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A win&lt;/b&gt;: repeat the eighth round. The pads light one by one to a quick rising tune that ends on the yellow pad.&lt;br&gt;&lt;b&gt;A loss&lt;/b&gt;: one wrong press. All four pads light together three times, each time with one low note.&lt;/p&gt;&lt;p&gt;Press and drag on the black parts of the board to move it; during a game such a press counts as an entry, so move it between games. A right click opens the board&apos;s menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pulsa &lt;b&gt;Start&lt;/b&gt; (la joya verde del centro, o %1) para empezar. El tablero ilumina un cuadrante y toca su nota: repítela pulsando ese cuadrante con el botón izquierdo del ratón o con su tecla.&lt;/p&gt;&lt;p&gt;En cada ronda el tablero vuelve a tocar la secuencia entera, más larga en tantas notas como indica el nivel; repítela toda. &lt;b&gt;Level&lt;/b&gt; (la joya azul, o %2) fija cuántas: de 1 a 9. &lt;b&gt;Power&lt;/b&gt; (la joya roja, o %3) cierra el tablero.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Una victoria&lt;/b&gt;: repite la octava ronda. Los cuadrantes se iluminan uno a uno con una melodía rápida y ascendente que termina en el cuadrante amarillo.&lt;br&gt;&lt;b&gt;Una derrota&lt;/b&gt;: una sola pulsación errónea. Los cuatro cuadrantes se iluminan juntos tres veces, cada vez con una nota grave.&lt;/p&gt;&lt;p&gt;Pulsa y arrastra sobre las partes negras del tablero para moverlo; durante una partida esa pulsación cuenta como entrada, así que muévelo entre partidas. Un clic derecho abre el menú del tablero.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Played
since the start</source>
        <translation>Jugadas
desde el inicio</translation>
    </message>
    <message>
        <source>Won
since the start</source>
        <translation>Ganadas
desde el inicio</translation>
    </message>
    <message>
        <source>Longest round
since the start</source>
        <translation>Ronda más larga
desde el inicio</translation>
    </message>
    <message>
        <source>Played
all time</source>
        <translation>Jugadas
en total</translation>
    </message>
    <message>
        <source>Won
all time</source>
        <translation>Ganadas
en total</translation>
    </message>
    <message>
        <source>Longest round
all time</source>
        <translation>Ronda más larga
en total</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Games per level, since the board started and over all time</source>
        <translation>Partidas por nivel, desde que empezó el tablero y en total</translation>
    </message>
    <message>
        <source>Games per level since the board started and over all time. The longest round is the most notes you repeated in one round.</source>
        <translation>Partidas por nivel desde que empezó el tablero y en total. La ronda más larga es el mayor número de notas que repetiste en una ronda.</translation>
    </message>
    <message>
        <source>All time is not kept: %1.</source>
        <translation>El total no se guarda: %1.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Forgets every game, since the start and over all time</source>
        <translation>Olvida todas las partidas, desde el inicio y en total</translation>
    </message>
    <message>
        <source>About Tavix</source>
        <translation>Acerca de Tavix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Tavix %1&lt;/h2&gt;&lt;p&gt;A memory game: repeat the notes the board plays, a longer sequence every round.&lt;/p&gt;&lt;p&gt;Copyright © %2 The Tavix developers.&lt;br&gt;Tavix is free software under the &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License, version 3 or later&lt;/a&gt;; it comes with no warranty.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sound:&lt;/b&gt; %3&lt;/p&gt;&lt;p&gt;&lt;b&gt;Fonts:&lt;/b&gt; the classic board&apos;s captions are set in Comic Neue, the modern and high-contrast boards&apos; in Inter, both under the SIL Open Font License 1.1, from the system&apos;s fonts (here: %4 and %5).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%6&quot;&gt;Home page&lt;/a&gt; · &lt;a href=&quot;%7&quot;&gt;Report a bug&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tavix %1&lt;/h2&gt;&lt;p&gt;Un juego de memoria: repite las notas que toca el tablero, una secuencia más larga en cada ronda.&lt;/p&gt;&lt;p&gt;Copyright © %2 The Tavix developers.&lt;br&gt;Tavix es software libre bajo la &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;Licencia Pública General de GNU, versión 3 o posterior&lt;/a&gt;; no tiene ninguna garantía.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sonido:&lt;/b&gt; %3&lt;/p&gt;&lt;p&gt;&lt;b&gt;Tipografía:&lt;/b&gt; los rótulos del tablero clásico están en Comic Neue y los de los tableros moderno y de alto contraste en Inter, ambas bajo la SIL Open Font License 1.1, tomadas de las fuentes del sistema (aquí: %4 y %5).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%6&quot;&gt;Página web&lt;/a&gt; · &lt;a href=&quot;%7&quot;&gt;Informar de un error&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>%1.</source>
        <extracomment>The end of a sentence: %1 is a reason such as &quot;There is no theme &apos;plaid&apos;&quot;.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Change the soundfont setting in %1 to a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0, or remove it to play with the system&apos;s soundfont.</source>
        <translation>Cambia el ajuste soundfont de %1 por una SoundFont General MIDI completa (SF2 o SF3) con un piano en el banco 0, programa 0, o quítalo para jugar con la SoundFont del sistema.</translation>
    </message>
    <message>
        <source>Start Tavix with a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0, or without --soundfont to play with the system&apos;s soundfont.</source>
        <translation>Inicia Tavix con una SoundFont General MIDI completa (SF2 o SF3) con un piano en el banco 0, programa 0, o sin --soundfont para jugar con la SoundFont del sistema.</translation>
    </message>
    <message>
        <source>Install the General MIDI soundfont (Debian package fluid-soundfont-gm), or name a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0 in the soundfont setting of the group [sound] in %1.</source>
        <translation>Instala la SoundFont General MIDI (paquete de Debian fluid-soundfont-gm), o indica una SoundFont General MIDI completa (SF2 o SF3) con un piano en el banco 0, programa 0 en el ajuste soundfont del grupo [sound] de %1.</translation>
    </message>
    <message>
        <source>Tavix: soundfont</source>
        <translation>Tavix: SoundFont</translation>
    </message>
    <message>
        <source>Tavix cannot start: its soundfont cannot be played.</source>
        <translation>Tavix no puede arrancar: su SoundFont no se puede reproducir.</translation>
    </message>
    <message>
        <source>Tavix: MIDI port</source>
        <translation>Tavix: puerto MIDI</translation>
    </message>
    <message>
        <source>Tavix cannot start: the MIDI port cannot be used.</source>
        <translation>Tavix no puede arrancar: el puerto MIDI no se puede usar.</translation>
    </message>
    <message>
        <source>Check that the synthesizer or device is connected and running; tavix --list-midi-ports in a terminal lists the ports that take notes. Started without --midi-port, Tavix plays on its built-in synthesizer.</source>
        <translation>Comprueba que el sintetizador o el dispositivo está conectado y en marcha; tavix --list-midi-ports en un terminal muestra los puertos que aceptan notas. Sin --midi-port, Tavix toca con su sintetizador integrado.</translation>
    </message>
    <message>
        <source>Tavix: no MIDI sequencer</source>
        <translation>Tavix: no hay secuenciador MIDI</translation>
    </message>
    <message>
        <source>Tavix cannot start: the MIDI port needs the ALSA sequencer, which is missing.</source>
        <translation>Tavix no puede arrancar: el puerto MIDI necesita el secuenciador ALSA, que falta.</translation>
    </message>
    <message>
        <source>Load it with: sudo modprobe snd-seq. Started without --midi-port, Tavix plays on its built-in synthesizer.</source>
        <translation>Cárgalo con: sudo modprobe snd-seq. Sin --midi-port, Tavix toca con su sintetizador integrado.</translation>
    </message>
    <message>
        <source>Tavix: no sound</source>
        <translation>Tavix: sin sonido</translation>
    </message>
    <message>
        <source>Tavix cannot start: no sound output could be opened.</source>
        <translation>Tavix no puede arrancar: no se pudo abrir ninguna salida de sonido.</translation>
    </message>
    <message>
        <source>Check that a sound server (PipeWire or PulseAudio) is running, or that a sound card is connected.</source>
        <translation>Comprueba que hay un servidor de sonido (PipeWire o PulseAudio) en marcha, o una tarjeta de sonido conectada.</translation>
    </message>
    <message>
        <source>Tavix: theme</source>
        <translation>Tavix: tema</translation>
    </message>
    <message>
        <source>Tavix cannot start: it has no such theme.</source>
        <translation>Tavix no puede arrancar: no tiene ese tema.</translation>
    </message>
    <message>
        <source>Choose one of its themes (%1) with --theme, or in the setting theme of the group [board] in %2, or remove that setting to play with the classic board.</source>
        <translation>Elige uno de sus temas (%1) con --theme, o en el ajuste theme del grupo [board] de %2, o quita ese ajuste para jugar con el tablero clásico.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>, </source>
        <extracomment>Separates the names of a list: &quot;Q, keypad 7, Home&quot;, &quot;classic, modern, high-contrast&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>keypad 7</source>
        <translation>teclado numérico 7</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>keypad 9</source>
        <translation>teclado numérico 9</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>keypad 1</source>
        <translation>teclado numérico 1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>keypad 3</source>
        <translation>teclado numérico 3</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Shift+Tab</source>
        <translation>Mayús+Tab</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>keypad Enter</source>
        <translation>Intro del teclado numérico</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Shift+F10</source>
        <translation>Mayús+F10</translation>
    </message>
    <message>
        <source>the red pad, top left</source>
        <translation>el cuadrante rojo, arriba a la izquierda</translation>
    </message>
    <message>
        <source>the blue pad, top right</source>
        <translation>el cuadrante azul, arriba a la derecha</translation>
    </message>
    <message>
        <source>the green pad, bottom left</source>
        <translation>el cuadrante verde, abajo a la izquierda</translation>
    </message>
    <message>
        <source>the yellow pad, bottom right</source>
        <translation>el cuadrante amarillo, abajo a la derecha</translation>
    </message>
    <message>
        <source>Start: a new game</source>
        <translation>Start: una partida nueva</translation>
    </message>
    <message>
        <source>Level: the next level, 1 to 9</source>
        <translation>Level: el nivel siguiente, del 1 al 9</translation>
    </message>
    <message>
        <source>Power: close the board</source>
        <translation>Power: cierra el tablero</translation>
    </message>
    <message>
        <source>the address at the bottom: write a mail</source>
        <translation>la dirección de abajo: escribe un correo</translation>
    </message>
    <message>
        <source>move the focus to the next control: the pads, Start, Level, Power, the address</source>
        <translation>mueve el foco al control siguiente: los cuadrantes, Start, Level, Power, la dirección</translation>
    </message>
    <message>
        <source>move the focus to the control before</source>
        <translation>mueve el foco al control anterior</translation>
    </message>
    <message>
        <source>press the control that has the focus (Start while none has it)</source>
        <translation>pulsa el control que tiene el foco (Start si ninguno lo tiene)</translation>
    </message>
    <message>
        <source>open the board&apos;s menu</source>
        <translation>abre el menú del tablero</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>close the menu or a dialog (never the board)</source>
        <translation>cierra el menú o un diálogo (nunca el tablero)</translation>
    </message>
    <message>
        <source>Q, W, A and S stand for the keys in those places on a US keyboard, whatever the layout: A, Z, Q and S on a French one, the apostrophe, comma, A and O on Dvorak.</source>
        <translation>Q, W, A y S son las teclas que ocupan esos lugares en un teclado estadounidense, sea cual sea la distribución: A, Z, Q y S en uno francés; el apóstrofo, la coma, A y O en Dvorak.</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>%1.</source>
        <extracomment>The end of a sentence of the manual page: %1 is a line of --help, such as &quot;Show the version and exit&quot;.</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>show this help and exit</source>
        <translation>muestra esta ayuda y sale</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>muestra la versión y sale</translation>
    </message>
    <message>
        <source>play the notes with this General MIDI soundfont (SF2 or SF3)</source>
        <translation>toca las notas con esta SoundFont General MIDI (SF2 o SF3)</translation>
    </message>
    <message>
        <source>send the notes to this ALSA sequencer port, not the built-in synthesizer</source>
        <translation>envía las notas a este puerto del secuenciador ALSA, no al sintetizador integrado</translation>
    </message>
    <message>
        <source>list the ALSA sequencer ports that take notes and exit</source>
        <translation>muestra los puertos del secuenciador ALSA que aceptan notas y sale</translation>
    </message>
    <message>
        <source>draw the board in this theme: classic (the default), modern or high-contrast</source>
        <translation>dibuja el tablero con este tema: classic (el predeterminado), modern o high-contrast</translation>
    </message>
    <message>
        <source>list the board&apos;s themes and exit</source>
        <translation>muestra los temas del tablero y sale</translation>
    </message>
    <message>
        <source>the soundfont when --soundfont is not given</source>
        <translation>la SoundFont cuando no se da --soundfont</translation>
    </message>
    <message>
        <source>the board&apos;s theme when --theme is not given</source>
        <translation>el tema del tablero cuando no se da --theme</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>la opción «%1» no admite valor</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value (%2)</source>
        <translation>la opción «%1» necesita un valor (%2)</translation>
    </message>
    <message>
        <source>--soundfont and --midi-port exclude each other: a port plays with its own sounds</source>
        <translation>--soundfont y --midi-port se excluyen: un puerto toca con sus propios sonidos</translation>
    </message>
    <message>
        <source>Usage: tavix [OPTION]...</source>
        <translation>Uso: tavix [OPCIÓN]...</translation>
    </message>
    <message>
        <source>A memory game of four lit pads: the board plays a sequence of notes that grows every round; repeat it with the mouse or the keys.</source>
        <translation>Un juego de memoria con cuatro cuadrantes luminosos: el tablero toca una secuencia de notas que crece en cada ronda; repítela con el ratón o con las teclas.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Report bugs at &lt;%1&gt;.</source>
        <translation>Informa de los errores en &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>cannot write to the standard output</source>
        <translation>no se puede escribir en la salida estándar</translation>
    </message>
    <message>
        <source>Settings in $XDG_CONFIG_HOME/tavix/tavix.conf</source>
        <translation>Ajustes en $XDG_CONFIG_HOME/tavix/tavix.conf</translation>
    </message>
    <message>
        <source>When XDG_CONFIG_HOME is not set, the settings are in ~/.config/tavix/tavix.conf.</source>
        <translation>Si XDG_CONFIG_HOME no está definida, los ajustes están en ~/.config/tavix/tavix.conf.</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opción no reconocida «%1»</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;%1&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licencia GPLv3+: GNU GPL versión 3 o posterior &lt;%1&gt;.
Esto es software libre: usted es libre de modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, hasta donde lo permite la ley.</translation>
    </message>
    <message>
        <source>Try &apos;tavix --help&apos; for more information.</source>
        <translation>Pruebe «tavix --help» para más información.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>no session bus: this board stands alone</source>
        <translation>no hay bus de sesión: este tablero queda aparte</translation>
    </message>
    <message>
        <source>no session bus (%1): this board stands alone</source>
        <translation>no hay bus de sesión (%1): este tablero queda aparte</translation>
    </message>
    <message>
        <source>the session bus refused the name %1 (%2): this board stands alone</source>
        <translation>el bus de sesión rechazó el nombre %1 (%2): este tablero queda aparte</translation>
    </message>
    <message>
        <source>%1 on the session bus did not answer as a running board does (%2): this board stands alone</source>
        <translation>%1 en el bus de sesión no respondió como un tablero en marcha (%2): este tablero queda aparte</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>ignoring the settings file %1: it cannot be read (%2)</source>
        <translation>se omite el archivo de ajustes %1: no se puede leer (%2)</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a folder</source>
        <translation>se omite el archivo de ajustes %1: es una carpeta</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a named pipe</source>
        <translation>se omite el archivo de ajustes %1: es una tubería con nombre</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a socket</source>
        <translation>se omite el archivo de ajustes %1: es un socket</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a device</source>
        <translation>se omite el archivo de ajustes %1: es un dispositivo</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is not a regular file</source>
        <translation>se omite el archivo de ajustes %1: no es un archivo normal</translation>
    </message>
    <message numerus="yes">
        <source>ignoring the settings file %1: it is larger than %n bytes</source>
        <translation>
            <numerusform>se omite el archivo de ajustes %1: ocupa más de %n byte</numerusform>
            <numerusform>se omite el archivo de ajustes %1: ocupa más de %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ignoring the settings file %1: it is larger than %n KiB</source>
        <translation>
            <numerusform>se omite el archivo de ajustes %1: ocupa más de %n KiB</numerusform>
            <numerusform>se omite el archivo de ajustes %1: ocupa más de %n KiB</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundChoice</name>
    <message>
        <source>no General MIDI soundfont found (looked in %1)</source>
        <translation>no se encontró ninguna SoundFont General MIDI (se buscó en %1)</translation>
    </message>
    <message>
        <source>there is no soundfont file %1</source>
        <translation>no existe el archivo de SoundFont %1</translation>
    </message>
    <message>
        <source>%1 is a folder, not a soundfont</source>
        <translation>%1 es una carpeta, no una SoundFont</translation>
    </message>
    <message>
        <source>cannot read the soundfont %1</source>
        <translation>no se puede leer la SoundFont %1</translation>
    </message>
    <message>
        <source>%1 is not a soundfont (no SF2 or SF3 header)</source>
        <translation>%1 no es una SoundFont (no tiene cabecera SF2 ni SF3)</translation>
    </message>
    <message>
        <source>the soundfont %1 is damaged (its INFO list is longer than any soundfont&apos;s)</source>
        <translation>la SoundFont %1 está dañada (su lista INFO es más larga que la de cualquier SoundFont)</translation>
    </message>
    <message>
        <source>no usable General MIDI soundfont: cannot load %1 (FluidSynth refused it)</source>
        <translation>no hay ninguna SoundFont General MIDI utilizable: no se puede cargar %1 (FluidSynth la rechazó)</translation>
    </message>
    <message>
        <source>no usable General MIDI soundfont: cannot load %1 (%2)</source>
        <translation>no hay ninguna SoundFont General MIDI utilizable: no se puede cargar %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not a General MIDI soundfont (it has no Acoustic Grand Piano, bank 0 program 0)</source>
        <translation>%1 no es una SoundFont General MIDI (no tiene Acoustic Grand Piano en el banco 0, programa 0)</translation>
    </message>
    <message>
        <source>PipeWire did not answer: cannot set up the PipeWire client</source>
        <translation>PipeWire no respondió: no se puede crear el cliente de PipeWire</translation>
    </message>
    <message>
        <source>PipeWire did not answer: %1</source>
        <translation>PipeWire no respondió: %1</translation>
    </message>
    <message>
        <source>the sound server (PulseAudio or PipeWire) did not answer: cannot set up the PulseAudio client</source>
        <translation>el servidor de sonido (PulseAudio o PipeWire) no respondió: no se puede crear el cliente de PulseAudio</translation>
    </message>
    <message>
        <source>the sound server (PulseAudio or PipeWire) did not answer: %1</source>
        <translation>el servidor de sonido (PulseAudio o PipeWire) no respondió: %1</translation>
    </message>
    <message>
        <source>the sound card (ALSA) did not open: cannot set up the ALSA output</source>
        <translation>la tarjeta de sonido (ALSA) no se abrió: no se puede crear la salida ALSA</translation>
    </message>
    <message>
        <source>the sound card (ALSA) did not open: cannot open the ALSA device %1: %2</source>
        <translation>la tarjeta de sonido (ALSA) no se abrió: no se puede abrir el dispositivo ALSA %1: %2</translation>
    </message>
    <message>
        <source>this machine has no ALSA sequencer (/dev/snd/seq: %1)</source>
        <translation>esta máquina no tiene secuenciador ALSA (/dev/snd/seq: %1)</translation>
    </message>
    <message>
        <source>cannot open the ALSA sequencer: %1</source>
        <translation>no se puede abrir el secuenciador ALSA: %1</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer client %1 (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>no hay ningún cliente %1 del secuenciador ALSA (tavix --list-midi-ports muestra los puertos que aceptan notas)</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer client named &apos;%1&apos; (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>no hay ningún cliente del secuenciador ALSA llamado «%1» (tavix --list-midi-ports muestra los puertos que aceptan notas)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could be any of the ALSA sequencer clients %2</source>
        <translation>«%1» podría ser cualquiera de los clientes del secuenciador ALSA %2</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer port %1 (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>no hay ningún puerto %1 del secuenciador ALSA (tavix --list-midi-ports muestra los puertos que aceptan notas)</translation>
    </message>
    <message>
        <source>the ALSA sequencer client %1 has no port that takes notes (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>el cliente %1 del secuenciador ALSA no tiene ningún puerto que acepte notas (tavix --list-midi-ports muestra los puertos que aceptan notas)</translation>
    </message>
    <message>
        <source>the ALSA sequencer port %1 (%2: %3) takes no notes (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>el puerto %1 del secuenciador ALSA (%2: %3) no acepta notas (tavix --list-midi-ports muestra los puertos que aceptan notas)</translation>
    </message>
    <message>
        <source>cannot create an ALSA sequencer port: %1</source>
        <translation>no se puede crear un puerto del secuenciador ALSA: %1</translation>
    </message>
    <message>
        <source>cannot connect to the ALSA sequencer port %1 (%2): %3</source>
        <translation>no se puede conectar con el puerto %1 del secuenciador ALSA (%2): %3</translation>
    </message>
    <message>
        <source>no MIDI output is configured</source>
        <translation>no hay ninguna salida MIDI configurada</translation>
    </message>
    <message>
        <source>no MIDI output is open</source>
        <translation>no hay ninguna salida MIDI abierta</translation>
    </message>
    <message>
        <source>the MIDI output did not open</source>
        <translation>la salida MIDI no se abrió</translation>
    </message>
    <message>
        <source>cannot create the synthesizer</source>
        <translation>no se puede crear el sintetizador</translation>
    </message>
    <message>
        <source>cannot create the synthesizer: %1</source>
        <translation>no se puede crear el sintetizador: %1</translation>
    </message>
    <message>
        <source>%1; chosen by the setting soundfont in %2</source>
        <translation>%1; elegida por el ajuste soundfont de %2</translation>
    </message>
</context>
<context>
    <name>Themes</name>
    <message>
        <source>there is no theme &apos;%1&apos;, chosen by the setting theme in %2 (tavix --list-themes lists them)</source>
        <translation>no hay ningún tema «%1», elegido por el ajuste theme de %2 (tavix --list-themes los muestra)</translation>
    </message>
    <message>
        <source>there is no theme &apos;%1&apos; (tavix --list-themes lists them)</source>
        <translation>no hay ningún tema «%1» (tavix --list-themes los muestra)</translation>
    </message>
    <message>
        <source>chrome frame, chequered pads and jewel buttons (the default)</source>
        <translation>marco cromado, cuadrantes a cuadros y botones de joya (el predeterminado)</translation>
    </message>
    <message>
        <source>flat dark board with soft light: the lit pad glows</source>
        <translation>tablero oscuro y plano con luz suave: el cuadrante encendido brilla</translation>
    </message>
    <message>
        <source>black and white frame; each pad its own lightness and pattern</source>
        <translation>marco en blanco y negro; cada cuadrante con su propia luminosidad y su dibujo</translation>
    </message>
</context>
</TS>
