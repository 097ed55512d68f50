<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Board</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>Joins the last two names of a list of keys: &quot;Escape or Ctrl+Q&quot;.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>A memory game. Repeat the notes the board plays. %1 starts a game; %2 and %3 move the focus and %4 presses what has it; %5 closes the board. Each control tells its own keys.</source>
        <translation>Ein Gedächtnisspiel. Wiederhole die Töne, die das Brett spielt. %1 startet ein Spiel; %2 und %3 bewegen den Fokus und %4 drückt, was ihn hat; %5 schließt das Brett. Jedes Element nennt seine eigenen Tasten.</translation>
    </message>
    <message numerus="yes">
        <source>top left; keys %1</source>
        <translation>
            <numerusform>oben links; Taste %1</numerusform>
            <numerusform>oben links; Tasten %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>top right; keys %1</source>
        <translation>
            <numerusform>oben rechts; Taste %1</numerusform>
            <numerusform>oben rechts; Tasten %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom left; keys %1</source>
        <translation>
            <numerusform>unten links; Taste %1</numerusform>
            <numerusform>unten links; Tasten %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom right; keys %1</source>
        <translation>
            <numerusform>unten rechts; Taste %1</numerusform>
            <numerusform>unten rechts; Tasten %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>begins a new game; keys %1</source>
        <translation>
            <numerusform>beginnt ein neues Spiel; Taste %1</numerusform>
            <numerusform>beginnt ein neues Spiel; Tasten %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>steps the level from 1 to 9; keys %1</source>
        <translation>
            <numerusform>schaltet die Stufe von 1 bis 9 weiter; Taste %1</numerusform>
            <numerusform>schaltet die Stufe von 1 bis 9 weiter; Tasten %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the level</source>
        <translation>die Stufe</translation>
    </message>
    <message numerus="yes">
        <source>closes the board; keys %1</source>
        <translation>
            <numerusform>schließt das Brett; Taste %1</numerusform>
            <numerusform>schließt das Brett; Tasten %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>writes a mail to this address; keys %1</source>
        <translation>
            <numerusform>schreibt eine Mail an diese Adresse; Taste %1</numerusform>
            <numerusform>schreibt eine Mail an diese Adresse; Tasten %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Kontrastreich</translation>
    </message>
    <message>
        <source>Tavix menu</source>
        <translation>Tavix-Menü</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Soundfont…</source>
        <translation>SoundFont …</translation>
    </message>
    <message>
        <source>MIDI port</source>
        <translation>MIDI-Port</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>About Tavix</source>
        <translation>Über Tavix</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>Eingebauter Synthesizer</translation>
    </message>
    <message>
        <source>No other ports: %1</source>
        <translation>Keine weiteren Ports: %1</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>Choose a soundfont</source>
        <translation>SoundFont wählen</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3);;All files (*)</source>
        <translation>SoundFonts (*.sf2 *.sf3);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The sound stays as it was</source>
        <translation>Der Ton bleibt, wie er war</translation>
    </message>
    <message>
        <source>That sound cannot play the board&apos;s notes.</source>
        <translation>Mit diesem Ton lassen sich die Töne des Bretts nicht spielen.</translation>
    </message>
    <message>
        <source>The sound is not kept</source>
        <translation>Der Ton wird nicht behalten</translation>
    </message>
    <message>
        <source>The board plays with it now, but it could not be kept for the next start.</source>
        <translation>Das Brett spielt jetzt damit, aber er ließ sich nicht für den nächsten Start behalten.</translation>
    </message>
    <message>
        <source>The theme is not kept</source>
        <translation>Das Thema wird nicht behalten</translation>
    </message>
    <message>
        <source>The board shows the theme now, but it could not be kept for the next start.</source>
        <translation>Das Brett zeigt das Thema jetzt, aber es ließ sich nicht für den nächsten Start behalten.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>the ALSA sequencer port %1, with that device&apos;s own sounds.</source>
        <translation>der ALSA-Sequencer-Port %1, mit den eigenen Klängen dieses Geräts.</translation>
    </message>
    <message>
        <source>the built-in synthesizer (FluidSynth) with the soundfont %1. FluidSynth does not tell a soundfont&apos;s own name or licence; the package or the site it came from does.</source>
        <translation>der eingebaute Synthesizer (FluidSynth) mit der SoundFont %1. FluidSynth nennt weder den Namen noch die Lizenz einer SoundFont; das tut das Paket oder die Seite, von der sie stammt.</translation>
    </message>
    <message>
        <source>This one is FluidR3 GM (Debian&apos;s fluid-soundfont-gm), under the MIT licence.</source>
        <translation>Diese ist FluidR3 GM (Debians fluid-soundfont-gm), unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>How to play Tavix</source>
        <translation>So wird Tavix gespielt</translation>
    </message>
    <message>
        <source>&lt;p&gt;Press &lt;b&gt;Start&lt;/b&gt; (the green jewel in the middle, or %1) to begin. The board lights a pad and plays its note: repeat it by pressing that pad with the left mouse button or its key.&lt;/p&gt;&lt;p&gt;Every round the board plays the whole sequence again, longer by as many notes as the level says; repeat it all. &lt;b&gt;Level&lt;/b&gt; (the blue jewel, or %2) sets how many: 1 to 9. &lt;b&gt;Power&lt;/b&gt; (the red jewel, or %3) closes the board.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A win&lt;/b&gt;: repeat the eighth round. The pads light one by one to a quick rising tune that ends on the yellow pad.&lt;br&gt;&lt;b&gt;A loss&lt;/b&gt;: one wrong press. All four pads light together three times, each time with one low note.&lt;/p&gt;&lt;p&gt;Press and drag on the black parts of the board to move it; during a game such a press counts as an entry, so move it between games. A right click opens the board&apos;s menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Drücke &lt;b&gt;Start&lt;/b&gt; (das grüne Juwel in der Mitte, oder %1), um zu beginnen. Das Brett lässt ein Feld leuchten und spielt seinen Ton: Wiederhole ihn, indem du dieses Feld mit der linken Maustaste oder seiner Taste drückst.&lt;/p&gt;&lt;p&gt;Jede Runde spielt das Brett die ganze Folge noch einmal, um so viele Töne länger, wie die Stufe sagt; wiederhole sie ganz. &lt;b&gt;Level&lt;/b&gt; (das blaue Juwel, oder %2) stellt ein, wie viele: 1 bis 9. &lt;b&gt;Power&lt;/b&gt; (das rote Juwel, oder %3) schließt das Brett.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ein Sieg&lt;/b&gt;: Wiederhole die achte Runde. Die Felder leuchten nacheinander zu einer schnellen, steigenden Melodie auf, die auf dem gelben Feld endet.&lt;br&gt;&lt;b&gt;Eine Niederlage&lt;/b&gt;: ein falscher Druck. Alle vier Felder leuchten dreimal zusammen auf, jedes Mal mit einem tiefen Ton.&lt;/p&gt;&lt;p&gt;Drücke und ziehe auf den schwarzen Teilen des Bretts, um es zu verschieben; während eines Spiels zählt ein solcher Druck als Eingabe, also verschiebe es zwischen den Spielen. Ein Rechtsklick öffnet das Menü des Bretts.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Played
since the start</source>
        <translation>Gespielt
seit dem Start</translation>
    </message>
    <message>
        <source>Won
since the start</source>
        <translation>Gewonnen
seit dem Start</translation>
    </message>
    <message>
        <source>Longest round
since the start</source>
        <translation>Längste Runde
seit dem Start</translation>
    </message>
    <message>
        <source>Played
all time</source>
        <translation>Gespielt
insgesamt</translation>
    </message>
    <message>
        <source>Won
all time</source>
        <translation>Gewonnen
insgesamt</translation>
    </message>
    <message>
        <source>Longest round
all time</source>
        <translation>Längste Runde
insgesamt</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Games per level, since the board started and over all time</source>
        <translation>Spiele je Stufe, seit dem Start des Bretts und insgesamt</translation>
    </message>
    <message>
        <source>Games per level since the board started and over all time. The longest round is the most notes you repeated in one round.</source>
        <translation>Spiele je Stufe seit dem Start des Bretts und insgesamt. Die längste Runde ist die größte Zahl an Tönen, die du in einer Runde wiederholt hast.</translation>
    </message>
    <message>
        <source>All time is not kept: %1.</source>
        <translation>Die Gesamtzahlen werden nicht behalten: %1.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Forgets every game, since the start and over all time</source>
        <translation>Vergisst jedes Spiel, seit dem Start und insgesamt</translation>
    </message>
    <message>
        <source>About Tavix</source>
        <translation>Über Tavix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Tavix %1&lt;/h2&gt;&lt;p&gt;A memory game: repeat the notes the board plays, a longer sequence every round.&lt;/p&gt;&lt;p&gt;Copyright © %2 The Tavix developers.&lt;br&gt;Tavix is free software under the &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License, version 3 or later&lt;/a&gt;; it comes with no warranty.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sound:&lt;/b&gt; %3&lt;/p&gt;&lt;p&gt;&lt;b&gt;Fonts:&lt;/b&gt; the classic board&apos;s captions are set in Comic Neue, the modern and high-contrast boards&apos; in Inter, both under the SIL Open Font License 1.1, from the system&apos;s fonts (here: %4 and %5).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%6&quot;&gt;Home page&lt;/a&gt; · &lt;a href=&quot;%7&quot;&gt;Report a bug&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tavix %1&lt;/h2&gt;&lt;p&gt;Ein Gedächtnisspiel: Wiederhole die Töne, die das Brett spielt – jede Runde eine längere Folge.&lt;/p&gt;&lt;p&gt;Copyright © %2 The Tavix developers.&lt;br&gt;Tavix ist freie Software unter der &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License, Version 3 oder neuer&lt;/a&gt;; es kommt ohne jede Garantie.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ton:&lt;/b&gt; %3&lt;/p&gt;&lt;p&gt;&lt;b&gt;Schrift:&lt;/b&gt; Die Beschriftungen des klassischen Bretts sind in Comic Neue gesetzt, die des modernen und des kontrastreichen Bretts in Inter, beide unter der SIL Open Font License 1.1, aus den Schriften des Systems (hier: %4 und %5).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%6&quot;&gt;Startseite&lt;/a&gt; · &lt;a href=&quot;%7&quot;&gt;Fehler melden&lt;/a&gt;&lt;/p&gt;</translation>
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
        <translation>Ändere die Einstellung soundfont in %1 auf eine vollständige General-MIDI-SoundFont (SF2 oder SF3) mit einem Klavier auf Bank 0, Programm 0, oder entferne sie, um mit der SoundFont des Systems zu spielen.</translation>
    </message>
    <message>
        <source>Start Tavix with a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0, or without --soundfont to play with the system&apos;s soundfont.</source>
        <translation>Starte Tavix mit einer vollständigen General-MIDI-SoundFont (SF2 oder SF3) mit einem Klavier auf Bank 0, Programm 0, oder ohne --soundfont, um mit der SoundFont des Systems zu spielen.</translation>
    </message>
    <message>
        <source>Install the General MIDI soundfont (Debian package fluid-soundfont-gm), or name a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0 in the soundfont setting of the group [sound] in %1.</source>
        <translation>Installiere die General-MIDI-SoundFont (Debian-Paket fluid-soundfont-gm) oder nenne eine vollständige General-MIDI-SoundFont (SF2 oder SF3) mit einem Klavier auf Bank 0, Programm 0 in der Einstellung soundfont der Gruppe [sound] in %1.</translation>
    </message>
    <message>
        <source>Tavix: soundfont</source>
        <translation>Tavix: SoundFont</translation>
    </message>
    <message>
        <source>Tavix cannot start: its soundfont cannot be played.</source>
        <translation>Tavix kann nicht starten: Seine SoundFont lässt sich nicht abspielen.</translation>
    </message>
    <message>
        <source>Tavix: MIDI port</source>
        <translation>Tavix: MIDI-Port</translation>
    </message>
    <message>
        <source>Tavix cannot start: the MIDI port cannot be used.</source>
        <translation>Tavix kann nicht starten: Der MIDI-Port lässt sich nicht verwenden.</translation>
    </message>
    <message>
        <source>Check that the synthesizer or device is connected and running; tavix --list-midi-ports in a terminal lists the ports that take notes. Started without --midi-port, Tavix plays on its built-in synthesizer.</source>
        <translation>Prüfe, ob der Synthesizer oder das Gerät angeschlossen ist und läuft; tavix --list-midi-ports in einem Terminal listet die Ports auf, die Noten annehmen. Ohne --midi-port gestartet, spielt Tavix auf seinem eingebauten Synthesizer.</translation>
    </message>
    <message>
        <source>Tavix: no MIDI sequencer</source>
        <translation>Tavix: kein MIDI-Sequencer</translation>
    </message>
    <message>
        <source>Tavix cannot start: the MIDI port needs the ALSA sequencer, which is missing.</source>
        <translation>Tavix kann nicht starten: Der MIDI-Port braucht den ALSA-Sequencer, und der fehlt.</translation>
    </message>
    <message>
        <source>Load it with: sudo modprobe snd-seq. Started without --midi-port, Tavix plays on its built-in synthesizer.</source>
        <translation>Lade ihn mit: sudo modprobe snd-seq. Ohne --midi-port gestartet, spielt Tavix auf seinem eingebauten Synthesizer.</translation>
    </message>
    <message>
        <source>Tavix: no sound</source>
        <translation>Tavix: kein Ton</translation>
    </message>
    <message>
        <source>Tavix cannot start: no sound output could be opened.</source>
        <translation>Tavix kann nicht starten: Keine Tonausgabe ließ sich öffnen.</translation>
    </message>
    <message>
        <source>Check that a sound server (PipeWire or PulseAudio) is running, or that a sound card is connected.</source>
        <translation>Prüfe, ob ein Soundserver (PipeWire oder PulseAudio) läuft oder eine Soundkarte angeschlossen ist.</translation>
    </message>
    <message>
        <source>Tavix: theme</source>
        <translation>Tavix: Thema</translation>
    </message>
    <message>
        <source>Tavix cannot start: it has no such theme.</source>
        <translation>Tavix kann nicht starten: Dieses Thema gibt es nicht.</translation>
    </message>
    <message>
        <source>Choose one of its themes (%1) with --theme, or in the setting theme of the group [board] in %2, or remove that setting to play with the classic board.</source>
        <translation>Wähle eines seiner Themen (%1) mit --theme oder in der Einstellung theme der Gruppe [board] in %2, oder entferne diese Einstellung, um mit dem klassischen Brett zu spielen.</translation>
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
        <translation>Ziffernblock 7</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>keypad 9</source>
        <translation>Ziffernblock 9</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>keypad 1</source>
        <translation>Ziffernblock 1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>keypad 3</source>
        <translation>Ziffernblock 3</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Shift+Tab</source>
        <translation>Umschalt+Tab</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>keypad Enter</source>
        <translation>Ziffernblock-Eingabe</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Shift+F10</source>
        <translation>Umschalt+F10</translation>
    </message>
    <message>
        <source>the red pad, top left</source>
        <translation>das rote Feld, oben links</translation>
    </message>
    <message>
        <source>the blue pad, top right</source>
        <translation>das blaue Feld, oben rechts</translation>
    </message>
    <message>
        <source>the green pad, bottom left</source>
        <translation>das grüne Feld, unten links</translation>
    </message>
    <message>
        <source>the yellow pad, bottom right</source>
        <translation>das gelbe Feld, unten rechts</translation>
    </message>
    <message>
        <source>Start: a new game</source>
        <translation>Start: ein neues Spiel</translation>
    </message>
    <message>
        <source>Level: the next level, 1 to 9</source>
        <translation>Level: die nächste Stufe, 1 bis 9</translation>
    </message>
    <message>
        <source>Power: close the board</source>
        <translation>Power: das Brett schließen</translation>
    </message>
    <message>
        <source>the address at the bottom: write a mail</source>
        <translation>die Adresse unten: eine Mail schreiben</translation>
    </message>
    <message>
        <source>move the focus to the next control: the pads, Start, Level, Power, the address</source>
        <translation>den Fokus zum nächsten Element bewegen: die Felder, Start, Level, Power, die Adresse</translation>
    </message>
    <message>
        <source>move the focus to the control before</source>
        <translation>den Fokus zum vorigen Element bewegen</translation>
    </message>
    <message>
        <source>press the control that has the focus (Start while none has it)</source>
        <translation>das Element mit dem Fokus drücken (Start, solange keines ihn hat)</translation>
    </message>
    <message>
        <source>open the board&apos;s menu</source>
        <translation>das Menü des Bretts öffnen</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>close the menu or a dialog (never the board)</source>
        <translation>das Menü oder einen Dialog schließen (nie das Brett)</translation>
    </message>
    <message>
        <source>Q, W, A and S stand for the keys in those places on a US keyboard, whatever the layout: A, Z, Q and S on a French one, the apostrophe, comma, A and O on Dvorak.</source>
        <translation>Q, W, A und S stehen für die Tasten an diesen Stellen einer US-Tastatur, gleich welche Belegung: A, Z, Q und S auf einer französischen, Apostroph, Komma, A und O bei Dvorak.</translation>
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
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version anzeigen und beenden</translation>
    </message>
    <message>
        <source>play the notes with this General MIDI soundfont (SF2 or SF3)</source>
        <translation>die Töne mit dieser General-MIDI-SoundFont (SF2 oder SF3) spielen</translation>
    </message>
    <message>
        <source>send the notes to this ALSA sequencer port, not the built-in synthesizer</source>
        <translation>die Töne an diesen ALSA-Sequencer-Port senden statt an den eingebauten Synthesizer</translation>
    </message>
    <message>
        <source>list the ALSA sequencer ports that take notes and exit</source>
        <translation>die ALSA-Sequencer-Ports auflisten, die Noten annehmen, und beenden</translation>
    </message>
    <message>
        <source>draw the board in this theme: classic (the default), modern or high-contrast</source>
        <translation>das Brett in diesem Thema zeichnen: classic (Standard), modern oder high-contrast</translation>
    </message>
    <message>
        <source>list the board&apos;s themes and exit</source>
        <translation>die Themen des Bretts auflisten und beenden</translation>
    </message>
    <message>
        <source>the soundfont when --soundfont is not given</source>
        <translation>die SoundFont, wenn --soundfont nicht angegeben ist</translation>
    </message>
    <message>
        <source>the board&apos;s theme when --theme is not given</source>
        <translation>das Thema des Bretts, wenn --theme nicht angegeben ist</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>die Option „%1“ nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value (%2)</source>
        <translation>die Option „%1“ braucht einen Wert (%2)</translation>
    </message>
    <message>
        <source>--soundfont and --midi-port exclude each other: a port plays with its own sounds</source>
        <translation>--soundfont und --midi-port schließen einander aus: Ein Port spielt mit seinen eigenen Klängen</translation>
    </message>
    <message>
        <source>Usage: tavix [OPTION]...</source>
        <translation>Aufruf: tavix [OPTION]...</translation>
    </message>
    <message>
        <source>A memory game of four lit pads: the board plays a sequence of notes that grows every round; repeat it with the mouse or the keys.</source>
        <translation>Ein Gedächtnisspiel mit vier leuchtenden Feldern: Das Brett spielt eine Tonfolge, die jede Runde länger wird; wiederhole sie mit der Maus oder den Tasten.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Report bugs at &lt;%1&gt;.</source>
        <translation>Fehler bitte melden unter &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>cannot write to the standard output</source>
        <translation>kann nicht in die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>Settings in $XDG_CONFIG_HOME/tavix/tavix.conf</source>
        <translation>Einstellungen in $XDG_CONFIG_HOME/tavix/tavix.conf</translation>
    </message>
    <message>
        <source>When XDG_CONFIG_HOME is not set, the settings are in ~/.config/tavix/tavix.conf.</source>
        <translation>Ist XDG_CONFIG_HOME nicht gesetzt, stehen die Einstellungen in ~/.config/tavix/tavix.conf.</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;%1&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;%1&gt;.
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.</translation>
    </message>
    <message>
        <source>Try &apos;tavix --help&apos; for more information.</source>
        <translation>„tavix --help“ gibt weitere Auskunft.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>no session bus: this board stands alone</source>
        <translation>kein Sitzungsbus: Dieses Brett bleibt für sich</translation>
    </message>
    <message>
        <source>no session bus (%1): this board stands alone</source>
        <translation>kein Sitzungsbus (%1): Dieses Brett bleibt für sich</translation>
    </message>
    <message>
        <source>the session bus refused the name %1 (%2): this board stands alone</source>
        <translation>der Sitzungsbus verweigerte den Namen %1 (%2): Dieses Brett bleibt für sich</translation>
    </message>
    <message>
        <source>%1 on the session bus did not answer as a running board does (%2): this board stands alone</source>
        <translation>%1 auf dem Sitzungsbus antwortete nicht wie ein laufendes Brett (%2): Dieses Brett bleibt für sich</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>ignoring the settings file %1: it cannot be read (%2)</source>
        <translation>die Einstellungsdatei %1 wird übergangen: sie lässt sich nicht lesen (%2)</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a folder</source>
        <translation>die Einstellungsdatei %1 wird übergangen: sie ist ein Ordner</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a named pipe</source>
        <translation>die Einstellungsdatei %1 wird übergangen: sie ist eine benannte Pipe</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a socket</source>
        <translation>die Einstellungsdatei %1 wird übergangen: sie ist ein Socket</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a device</source>
        <translation>die Einstellungsdatei %1 wird übergangen: sie ist ein Gerät</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is not a regular file</source>
        <translation>die Einstellungsdatei %1 wird übergangen: sie ist keine reguläre Datei</translation>
    </message>
    <message numerus="yes">
        <source>ignoring the settings file %1: it is larger than %n bytes</source>
        <translation>
            <numerusform>die Einstellungsdatei %1 wird übergangen: sie ist größer als %n Byte</numerusform>
            <numerusform>die Einstellungsdatei %1 wird übergangen: sie ist größer als %n Byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ignoring the settings file %1: it is larger than %n KiB</source>
        <translation>
            <numerusform>die Einstellungsdatei %1 wird übergangen: sie ist größer als %n KiB</numerusform>
            <numerusform>die Einstellungsdatei %1 wird übergangen: sie ist größer als %n KiB</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundChoice</name>
    <message>
        <source>no General MIDI soundfont found (looked in %1)</source>
        <translation>keine General-MIDI-SoundFont gefunden (gesucht in %1)</translation>
    </message>
    <message>
        <source>there is no soundfont file %1</source>
        <translation>es gibt keine SoundFont-Datei %1</translation>
    </message>
    <message>
        <source>%1 is a folder, not a soundfont</source>
        <translation>%1 ist ein Ordner, keine SoundFont</translation>
    </message>
    <message>
        <source>cannot read the soundfont %1</source>
        <translation>die SoundFont %1 lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>%1 is not a soundfont (no SF2 or SF3 header)</source>
        <translation>%1 ist keine SoundFont (kein SF2- oder SF3-Kopf)</translation>
    </message>
    <message>
        <source>the soundfont %1 is damaged (its INFO list is longer than any soundfont&apos;s)</source>
        <translation>die SoundFont %1 ist beschädigt (ihre INFO-Liste ist länger als die jeder SoundFont)</translation>
    </message>
    <message>
        <source>no usable General MIDI soundfont: cannot load %1 (FluidSynth refused it)</source>
        <translation>keine brauchbare General-MIDI-SoundFont: %1 lässt sich nicht laden (FluidSynth lehnte sie ab)</translation>
    </message>
    <message>
        <source>no usable General MIDI soundfont: cannot load %1 (%2)</source>
        <translation>keine brauchbare General-MIDI-SoundFont: %1 lässt sich nicht laden (%2)</translation>
    </message>
    <message>
        <source>%1 is not a General MIDI soundfont (it has no Acoustic Grand Piano, bank 0 program 0)</source>
        <translation>%1 ist keine General-MIDI-SoundFont (sie hat kein Acoustic Grand Piano auf Bank 0, Programm 0)</translation>
    </message>
    <message>
        <source>PipeWire did not answer: cannot set up the PipeWire client</source>
        <translation>PipeWire antwortete nicht: der PipeWire-Client lässt sich nicht einrichten</translation>
    </message>
    <message>
        <source>PipeWire did not answer: %1</source>
        <translation>PipeWire antwortete nicht: %1</translation>
    </message>
    <message>
        <source>the sound server (PulseAudio or PipeWire) did not answer: cannot set up the PulseAudio client</source>
        <translation>der Soundserver (PulseAudio oder PipeWire) antwortete nicht: der PulseAudio-Client lässt sich nicht einrichten</translation>
    </message>
    <message>
        <source>the sound server (PulseAudio or PipeWire) did not answer: %1</source>
        <translation>der Soundserver (PulseAudio oder PipeWire) antwortete nicht: %1</translation>
    </message>
    <message>
        <source>the sound card (ALSA) did not open: cannot set up the ALSA output</source>
        <translation>die Soundkarte (ALSA) ließ sich nicht öffnen: die ALSA-Ausgabe lässt sich nicht einrichten</translation>
    </message>
    <message>
        <source>the sound card (ALSA) did not open: cannot open the ALSA device %1: %2</source>
        <translation>die Soundkarte (ALSA) ließ sich nicht öffnen: das ALSA-Gerät %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>this machine has no ALSA sequencer (/dev/snd/seq: %1)</source>
        <translation>dieser Rechner hat keinen ALSA-Sequencer (/dev/snd/seq: %1)</translation>
    </message>
    <message>
        <source>cannot open the ALSA sequencer: %1</source>
        <translation>der ALSA-Sequencer lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer client %1 (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>es gibt keinen ALSA-Sequencer-Client %1 (tavix --list-midi-ports listet die Ports auf, die Noten annehmen)</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer client named &apos;%1&apos; (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>es gibt keinen ALSA-Sequencer-Client namens „%1“ (tavix --list-midi-ports listet die Ports auf, die Noten annehmen)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could be any of the ALSA sequencer clients %2</source>
        <translation>„%1“ könnte jeder der ALSA-Sequencer-Clients %2 sein</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer port %1 (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>es gibt keinen ALSA-Sequencer-Port %1 (tavix --list-midi-ports listet die Ports auf, die Noten annehmen)</translation>
    </message>
    <message>
        <source>the ALSA sequencer client %1 has no port that takes notes (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>der ALSA-Sequencer-Client %1 hat keinen Port, der Noten annimmt (tavix --list-midi-ports listet die Ports auf, die Noten annehmen)</translation>
    </message>
    <message>
        <source>the ALSA sequencer port %1 (%2: %3) takes no notes (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>der ALSA-Sequencer-Port %1 (%2: %3) nimmt keine Noten an (tavix --list-midi-ports listet die Ports auf, die Noten annehmen)</translation>
    </message>
    <message>
        <source>cannot create an ALSA sequencer port: %1</source>
        <translation>es lässt sich kein ALSA-Sequencer-Port anlegen: %1</translation>
    </message>
    <message>
        <source>cannot connect to the ALSA sequencer port %1 (%2): %3</source>
        <translation>keine Verbindung zum ALSA-Sequencer-Port %1 (%2): %3</translation>
    </message>
    <message>
        <source>no MIDI output is configured</source>
        <translation>keine MIDI-Ausgabe eingerichtet</translation>
    </message>
    <message>
        <source>no MIDI output is open</source>
        <translation>keine MIDI-Ausgabe ist offen</translation>
    </message>
    <message>
        <source>the MIDI output did not open</source>
        <translation>die MIDI-Ausgabe ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>cannot create the synthesizer</source>
        <translation>der Synthesizer lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>cannot create the synthesizer: %1</source>
        <translation>der Synthesizer lässt sich nicht anlegen: %1</translation>
    </message>
    <message>
        <source>%1; chosen by the setting soundfont in %2</source>
        <translation>%1; gewählt durch die Einstellung soundfont in %2</translation>
    </message>
</context>
<context>
    <name>Themes</name>
    <message>
        <source>there is no theme &apos;%1&apos;, chosen by the setting theme in %2 (tavix --list-themes lists them)</source>
        <translation>es gibt kein Thema „%1“, gewählt durch die Einstellung theme in %2 (tavix --list-themes listet sie auf)</translation>
    </message>
    <message>
        <source>there is no theme &apos;%1&apos; (tavix --list-themes lists them)</source>
        <translation>es gibt kein Thema „%1“ (tavix --list-themes listet sie auf)</translation>
    </message>
    <message>
        <source>chrome frame, chequered pads and jewel buttons (the default)</source>
        <translation>Chromrahmen, karierte Felder und Juwelenknöpfe (Standard)</translation>
    </message>
    <message>
        <source>flat dark board with soft light: the lit pad glows</source>
        <translation>flaches dunkles Brett mit weichem Licht: Das leuchtende Feld glüht</translation>
    </message>
    <message>
        <source>black and white frame; each pad its own lightness and pattern</source>
        <translation>schwarz-weißer Rahmen; jedes Feld mit eigener Helligkeit und eigenem Muster</translation>
    </message>
</context>
</TS>
