<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Board</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>Joins the last two names of a list of keys: &quot;Escape or Ctrl+Q&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A memory game. Repeat the notes the board plays. %1 starts a game; %2 and %3 move the focus and %4 presses what has it; %5 closes the board. Each control tells its own keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>top left; keys %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>top right; keys %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom left; keys %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom right; keys %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>begins a new game; keys %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>steps the level from 1 to 9; keys %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the level</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>closes the board; keys %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>writes a mail to this address; keys %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>%1.</source>
        <extracomment>The end of a sentence: %1 is a reason such as &quot;There is no theme &apos;plaid&apos;&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the soundfont setting in %1 to a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0, or remove it to play with the system&apos;s soundfont.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Tavix with a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0, or without --soundfont to play with the system&apos;s soundfont.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install the General MIDI soundfont (Debian package fluid-soundfont-gm), or name a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0 in the soundfont setting of the group [sound] in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavix: soundfont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavix cannot start: its soundfont cannot be played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavix: MIDI port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavix cannot start: the MIDI port cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check that the synthesizer or device is connected and running; tavix --list-midi-ports in a terminal lists the ports that take notes. Started without --midi-port, Tavix plays on its built-in synthesizer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavix: no MIDI sequencer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavix cannot start: the MIDI port needs the ALSA sequencer, which is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load it with: sudo modprobe snd-seq. Started without --midi-port, Tavix plays on its built-in synthesizer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavix: no sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavix cannot start: no sound output could be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check that a sound server (PipeWire or PulseAudio) is running, or that a sound card is connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavix: theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavix cannot start: it has no such theme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose one of its themes (%1) with --theme, or in the setting theme of the group [board] in %2, or remove that setting to play with the classic board.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keypad 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keypad 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keypad 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keypad 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keypad Enter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>show this help and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>play the notes with this General MIDI soundfont (SF2 or SF3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send the notes to this ALSA sequencer port, not the built-in synthesizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list the ALSA sequencer ports that take notes and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>draw the board in this theme: classic (the default), modern or high-contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list the board&apos;s themes and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the soundfont when --soundfont is not given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the board&apos;s theme when --theme is not given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings in ~/.config/tavix/tavix.conf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--soundfont and --midi-port exclude each other: a port plays with its own sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tavix [OPTION]...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A memory game of four lit pads: the board plays a sequence of notes that grows every round; repeat it with the mouse or the keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report bugs at &lt;%1&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write to the standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the red pad, top left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the blue pad, top right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the green pad, bottom left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the yellow pad, bottom right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start: a new game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level: the next level, 1 to 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power: close the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the address at the bottom: write a mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move the focus to the next control: the pads, Start, Level, Power, the address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move the focus to the control before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>press the control that has the focus (Start while none has it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q, W, A and S stand for the keys in those places on a US keyboard, whatever the layout: A, Z, Q and S on a French one, the apostrophe, comma, A and O on Dvorak.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Themes</name>
    <message>
        <source>there is no theme &apos;%1&apos;, chosen by the setting theme in %2 (tavix --list-themes lists them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no theme &apos;%1&apos; (tavix --list-themes lists them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chrome frame, chequered pads and jewel buttons (the default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flat dark board with soft light: the lit pad glows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black and white frame; each pad its own lightness and pattern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
