<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Board</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>Joins the last two names of a list of keys: &quot;Escape or Ctrl+Q&quot;.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>A memory game. Repeat the notes the board plays. %1 starts a game; %2 and %3 move the focus and %4 presses what has it; %5 closes the board. Each control tells its own keys.</source>
        <translation>Un gioco di memoria. Ripeti le note che suona la plancia. %1 avvia una partita; %2 e %3 spostano il focus e %4 preme ciò che lo ha; %5 chiude la plancia. Ogni controllo indica i propri tasti.</translation>
    </message>
    <message numerus="yes">
        <source>top left; keys %1</source>
        <translation>
            <numerusform>in alto a sinistra; tasto %1</numerusform>
            <numerusform>in alto a sinistra; tasti %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>top right; keys %1</source>
        <translation>
            <numerusform>in alto a destra; tasto %1</numerusform>
            <numerusform>in alto a destra; tasti %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom left; keys %1</source>
        <translation>
            <numerusform>in basso a sinistra; tasto %1</numerusform>
            <numerusform>in basso a sinistra; tasti %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom right; keys %1</source>
        <translation>
            <numerusform>in basso a destra; tasto %1</numerusform>
            <numerusform>in basso a destra; tasti %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>begins a new game; keys %1</source>
        <translation>
            <numerusform>inizia una nuova partita; tasto %1</numerusform>
            <numerusform>inizia una nuova partita; tasti %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>steps the level from 1 to 9; keys %1</source>
        <translation>
            <numerusform>cambia il livello da 1 a 9; tasto %1</numerusform>
            <numerusform>cambia il livello da 1 a 9; tasti %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the level</source>
        <translation>il livello</translation>
    </message>
    <message numerus="yes">
        <source>closes the board; keys %1</source>
        <translation>
            <numerusform>chiude la plancia; tasto %1</numerusform>
            <numerusform>chiude la plancia; tasti %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>writes a mail to this address; keys %1</source>
        <translation>
            <numerusform>scrive una mail a questo indirizzo; tasto %1</numerusform>
            <numerusform>scrive una mail a questo indirizzo; tasti %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderno</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Alto contrasto</translation>
    </message>
    <message>
        <source>Tavix menu</source>
        <translation>Menu di Tavix</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Soundfont…</source>
        <translation>SoundFont…</translation>
    </message>
    <message>
        <source>MIDI port</source>
        <translation>Porta MIDI</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>About Tavix</source>
        <translation>Informazioni su Tavix</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>Sintetizzatore integrato</translation>
    </message>
    <message>
        <source>No other ports: %1</source>
        <translation>Nessun’altra porta: %1</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>Choose a soundfont</source>
        <translation>Scegli una SoundFont</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3);;All files (*)</source>
        <translation>SoundFont (*.sf2 *.sf3);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The sound stays as it was</source>
        <translation>Il suono resta com’era</translation>
    </message>
    <message>
        <source>That sound cannot play the board&apos;s notes.</source>
        <translation>Quel suono non può suonare le note della plancia.</translation>
    </message>
    <message>
        <source>The sound is not kept</source>
        <translation>Il suono non viene conservato</translation>
    </message>
    <message>
        <source>The board plays with it now, but it could not be kept for the next start.</source>
        <translation>La plancia ora suona con questo, ma non è stato possibile conservarlo per il prossimo avvio.</translation>
    </message>
    <message>
        <source>The theme is not kept</source>
        <translation>Il tema non viene conservato</translation>
    </message>
    <message>
        <source>The board shows the theme now, but it could not be kept for the next start.</source>
        <translation>La plancia ora mostra il tema, ma non è stato possibile conservarlo per il prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>the ALSA sequencer port %1, with that device&apos;s own sounds.</source>
        <translation>la porta %1 del sequencer ALSA, con i suoni propri di quel dispositivo.</translation>
    </message>
    <message>
        <source>the built-in synthesizer (FluidSynth) with the soundfont %1. FluidSynth does not tell a soundfont&apos;s own name or licence; the package or the site it came from does.</source>
        <translation>il sintetizzatore integrato (FluidSynth) con la SoundFont %1. FluidSynth non indica il nome né la licenza di una SoundFont; lo fa il pacchetto o il sito da cui proviene.</translation>
    </message>
    <message>
        <source>This one is FluidR3 GM (Debian&apos;s fluid-soundfont-gm), under the MIT licence.</source>
        <translation>Questa è FluidR3 GM (fluid-soundfont-gm di Debian), sotto licenza MIT.</translation>
    </message>
    <message>
        <source>How to play Tavix</source>
        <translation>Come si gioca a Tavix</translation>
    </message>
    <message>
        <source>&lt;p&gt;Press &lt;b&gt;Start&lt;/b&gt; (the green jewel in the middle, or %1) to begin. The board lights a pad and plays its note: repeat it by pressing that pad with the left mouse button or its key.&lt;/p&gt;&lt;p&gt;Every round the board plays the whole sequence again, longer by as many notes as the level says; repeat it all. &lt;b&gt;Level&lt;/b&gt; (the blue jewel, or %2) sets how many: 1 to 9. &lt;b&gt;Power&lt;/b&gt; (the red jewel, or %3) closes the board.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A win&lt;/b&gt;: repeat the eighth round. The pads light one by one to a quick rising tune that ends on the yellow pad.&lt;br&gt;&lt;b&gt;A loss&lt;/b&gt;: one wrong press. All four pads light together three times, each time with one low note.&lt;/p&gt;&lt;p&gt;Press and drag on the black parts of the board to move it; during a game such a press counts as an entry, so move it between games. A right click opens the board&apos;s menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Premi &lt;b&gt;Start&lt;/b&gt; (il gioiello verde al centro, o %1) per iniziare. La plancia accende un quadrante e suona la sua nota: ripetila premendo quel quadrante con il tasto sinistro del mouse o con il suo tasto.&lt;/p&gt;&lt;p&gt;A ogni turno la plancia suona di nuovo l’intera sequenza, più lunga di tante note quante dice il livello; ripetila tutta. &lt;b&gt;Level&lt;/b&gt; (il gioiello blu, o %2) stabilisce quante: da 1 a 9. &lt;b&gt;Power&lt;/b&gt; (il gioiello rosso, o %3) chiude la plancia.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Una vittoria&lt;/b&gt;: ripeti l’ottavo turno. I quadranti si accendono uno dopo l’altro su una melodia veloce e ascendente che finisce sul quadrante giallo.&lt;br&gt;&lt;b&gt;Una sconfitta&lt;/b&gt;: una sola pressione sbagliata. Tutti e quattro i quadranti si accendono insieme tre volte, ogni volta con una nota grave.&lt;/p&gt;&lt;p&gt;Premi e trascina sulle parti nere della plancia per spostarla; durante una partita una pressione simile conta come risposta, quindi spostala tra una partita e l’altra. Un clic destro apre il menu della plancia.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Played
since the start</source>
        <translation>Giocate
dall’avvio</translation>
    </message>
    <message>
        <source>Won
since the start</source>
        <translation>Vinte
dall’avvio</translation>
    </message>
    <message>
        <source>Longest round
since the start</source>
        <translation>Turno più lungo
dall’avvio</translation>
    </message>
    <message>
        <source>Played
all time</source>
        <translation>Giocate
in totale</translation>
    </message>
    <message>
        <source>Won
all time</source>
        <translation>Vinte
in totale</translation>
    </message>
    <message>
        <source>Longest round
all time</source>
        <translation>Turno più lungo
in totale</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>Games per level, since the board started and over all time</source>
        <translation>Partite per livello, dall’avvio della plancia e in totale</translation>
    </message>
    <message>
        <source>Games per level since the board started and over all time. The longest round is the most notes you repeated in one round.</source>
        <translation>Partite per livello dall’avvio della plancia e in totale. Il turno più lungo è il maggior numero di note che hai ripetuto in un turno.</translation>
    </message>
    <message>
        <source>All time is not kept: %1.</source>
        <translation>Il totale non viene conservato: %1.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Forgets every game, since the start and over all time</source>
        <translation>Dimentica ogni partita, dall’avvio e in totale</translation>
    </message>
    <message>
        <source>About Tavix</source>
        <translation>Informazioni su Tavix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Tavix %1&lt;/h2&gt;&lt;p&gt;A memory game: repeat the notes the board plays, a longer sequence every round.&lt;/p&gt;&lt;p&gt;Copyright © %2 The Tavix developers.&lt;br&gt;Tavix is free software under the &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License, version 3 or later&lt;/a&gt;; it comes with no warranty.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sound:&lt;/b&gt; %3&lt;/p&gt;&lt;p&gt;&lt;b&gt;Fonts:&lt;/b&gt; the classic board&apos;s captions are set in Comic Neue, the modern and high-contrast boards&apos; in Inter, both under the SIL Open Font License 1.1, from the system&apos;s fonts (here: %4 and %5).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%6&quot;&gt;Home page&lt;/a&gt; · &lt;a href=&quot;%7&quot;&gt;Report a bug&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tavix %1&lt;/h2&gt;&lt;p&gt;Un gioco di memoria: ripeti le note che suona la plancia, una sequenza più lunga a ogni turno.&lt;/p&gt;&lt;p&gt;Copyright © %2 The Tavix developers.&lt;br&gt;Tavix è software libero sotto la &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License, versione 3 o successiva&lt;/a&gt;; è fornito senza alcuna garanzia.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Suono:&lt;/b&gt; %3&lt;/p&gt;&lt;p&gt;&lt;b&gt;Caratteri:&lt;/b&gt; le scritte della plancia classica sono in Comic Neue, quelle delle plance moderna e ad alto contrasto in Inter, entrambi sotto la SIL Open Font License 1.1, presi dai caratteri del sistema (qui: %4 e %5).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%6&quot;&gt;Sito web&lt;/a&gt; · &lt;a href=&quot;%7&quot;&gt;Segnala un bug&lt;/a&gt;&lt;/p&gt;</translation>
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
        <translation>Cambia l’impostazione soundfont in %1 con una SoundFont General MIDI completa (SF2 o SF3) con un pianoforte al banco 0, programma 0, oppure rimuovila per suonare con la SoundFont di sistema.</translation>
    </message>
    <message>
        <source>Start Tavix with a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0, or without --soundfont to play with the system&apos;s soundfont.</source>
        <translation>Avvia Tavix con una SoundFont General MIDI completa (SF2 o SF3) con un pianoforte al banco 0, programma 0, oppure senza --soundfont per suonare con la SoundFont di sistema.</translation>
    </message>
    <message>
        <source>Install the General MIDI soundfont (Debian package fluid-soundfont-gm), or name a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0 in the soundfont setting of the group [sound] in %1.</source>
        <translation>Installa la SoundFont General MIDI (pacchetto Debian fluid-soundfont-gm), oppure indica una SoundFont General MIDI completa (SF2 o SF3) con un pianoforte al banco 0, programma 0 nell’impostazione soundfont del gruppo [sound] in %1.</translation>
    </message>
    <message>
        <source>Tavix: soundfont</source>
        <translation>Tavix: SoundFont</translation>
    </message>
    <message>
        <source>Tavix cannot start: its soundfont cannot be played.</source>
        <translation>Tavix non può avviarsi: la sua SoundFont non si può suonare.</translation>
    </message>
    <message>
        <source>Tavix: MIDI port</source>
        <translation>Tavix: porta MIDI</translation>
    </message>
    <message>
        <source>Tavix cannot start: the MIDI port cannot be used.</source>
        <translation>Tavix non può avviarsi: la porta MIDI non si può usare.</translation>
    </message>
    <message>
        <source>Check that the synthesizer or device is connected and running; tavix --list-midi-ports in a terminal lists the ports that take notes. Started without --midi-port, Tavix plays on its built-in synthesizer.</source>
        <translation>Controlla che il sintetizzatore o il dispositivo sia collegato e in funzione; tavix --list-midi-ports in un terminale elenca le porte che accettano note. Avviato senza --midi-port, Tavix suona con il suo sintetizzatore integrato.</translation>
    </message>
    <message>
        <source>Tavix: no MIDI sequencer</source>
        <translation>Tavix: nessun sequencer MIDI</translation>
    </message>
    <message>
        <source>Tavix cannot start: the MIDI port needs the ALSA sequencer, which is missing.</source>
        <translation>Tavix non può avviarsi: la porta MIDI richiede il sequencer ALSA, che manca.</translation>
    </message>
    <message>
        <source>Load it with: sudo modprobe snd-seq. Started without --midi-port, Tavix plays on its built-in synthesizer.</source>
        <translation>Caricalo con: sudo modprobe snd-seq. Avviato senza --midi-port, Tavix suona con il suo sintetizzatore integrato.</translation>
    </message>
    <message>
        <source>Tavix: no sound</source>
        <translation>Tavix: nessun suono</translation>
    </message>
    <message>
        <source>Tavix cannot start: no sound output could be opened.</source>
        <translation>Tavix non può avviarsi: non si è potuta aprire nessuna uscita audio.</translation>
    </message>
    <message>
        <source>Check that a sound server (PipeWire or PulseAudio) is running, or that a sound card is connected.</source>
        <translation>Controlla che un server audio (PipeWire o PulseAudio) sia in funzione, o che una scheda audio sia collegata.</translation>
    </message>
    <message>
        <source>Tavix: theme</source>
        <translation>Tavix: tema</translation>
    </message>
    <message>
        <source>Tavix cannot start: it has no such theme.</source>
        <translation>Tavix non può avviarsi: non ha questo tema.</translation>
    </message>
    <message>
        <source>Choose one of its themes (%1) with --theme, or in the setting theme of the group [board] in %2, or remove that setting to play with the classic board.</source>
        <translation>Scegli uno dei suoi temi (%1) con --theme, o nell’impostazione theme del gruppo [board] in %2, oppure rimuovi quell’impostazione per giocare con la plancia classica.</translation>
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
        <translation>tastierino 7</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>keypad 9</source>
        <translation>tastierino 9</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pag su</translation>
    </message>
    <message>
        <source>keypad 1</source>
        <translation>tastierino 1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>keypad 3</source>
        <translation>tastierino 3</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pag giù</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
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
        <translation>Maiusc+Tab</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>keypad Enter</source>
        <translation>Invio del tastierino</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Shift+F10</source>
        <translation>Maiusc+F10</translation>
    </message>
    <message>
        <source>the red pad, top left</source>
        <translation>il quadrante rosso, in alto a sinistra</translation>
    </message>
    <message>
        <source>the blue pad, top right</source>
        <translation>il quadrante blu, in alto a destra</translation>
    </message>
    <message>
        <source>the green pad, bottom left</source>
        <translation>il quadrante verde, in basso a sinistra</translation>
    </message>
    <message>
        <source>the yellow pad, bottom right</source>
        <translation>il quadrante giallo, in basso a destra</translation>
    </message>
    <message>
        <source>Start: a new game</source>
        <translation>Start: una nuova partita</translation>
    </message>
    <message>
        <source>Level: the next level, 1 to 9</source>
        <translation>Level: il livello successivo, da 1 a 9</translation>
    </message>
    <message>
        <source>Power: close the board</source>
        <translation>Power: chiude la plancia</translation>
    </message>
    <message>
        <source>the address at the bottom: write a mail</source>
        <translation>l’indirizzo in basso: scrive una mail</translation>
    </message>
    <message>
        <source>move the focus to the next control: the pads, Start, Level, Power, the address</source>
        <translation>sposta il focus sul controllo successivo: i quadranti, Start, Level, Power, l’indirizzo</translation>
    </message>
    <message>
        <source>move the focus to the control before</source>
        <translation>sposta il focus sul controllo precedente</translation>
    </message>
    <message>
        <source>press the control that has the focus (Start while none has it)</source>
        <translation>preme il controllo che ha il focus (Start se nessuno lo ha)</translation>
    </message>
    <message>
        <source>open the board&apos;s menu</source>
        <translation>apre il menu della plancia</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>close the menu or a dialog (never the board)</source>
        <translation>chiude il menu o una finestra di dialogo (mai la plancia)</translation>
    </message>
    <message>
        <source>Q, W, A and S stand for the keys in those places on a US keyboard, whatever the layout: A, Z, Q and S on a French one, the apostrophe, comma, A and O on Dvorak.</source>
        <translation>Q, W, A e S indicano i tasti in quelle posizioni su una tastiera statunitense, qualunque sia la disposizione: A, Z, Q e S su una francese, l’apostrofo, la virgola, A e O su Dvorak.</translation>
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
        <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostra la versione ed esce</translation>
    </message>
    <message>
        <source>play the notes with this General MIDI soundfont (SF2 or SF3)</source>
        <translation>suona le note con questa SoundFont General MIDI (SF2 o SF3)</translation>
    </message>
    <message>
        <source>send the notes to this ALSA sequencer port, not the built-in synthesizer</source>
        <translation>invia le note a questa porta del sequencer ALSA, non al sintetizzatore integrato</translation>
    </message>
    <message>
        <source>list the ALSA sequencer ports that take notes and exit</source>
        <translation>elenca le porte del sequencer ALSA che accettano note ed esce</translation>
    </message>
    <message>
        <source>draw the board in this theme: classic (the default), modern or high-contrast</source>
        <translation>disegna la plancia con questo tema: classic (predefinito), modern o high-contrast</translation>
    </message>
    <message>
        <source>list the board&apos;s themes and exit</source>
        <translation>elenca i temi della plancia ed esce</translation>
    </message>
    <message>
        <source>the soundfont when --soundfont is not given</source>
        <translation>la SoundFont quando --soundfont non è indicato</translation>
    </message>
    <message>
        <source>the board&apos;s theme when --theme is not given</source>
        <translation>il tema della plancia quando --theme non è indicato</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>l’opzione «%1» non accetta valori</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value (%2)</source>
        <translation>l’opzione «%1» richiede un valore (%2)</translation>
    </message>
    <message>
        <source>--soundfont and --midi-port exclude each other: a port plays with its own sounds</source>
        <translation>--soundfont e --midi-port si escludono a vicenda: una porta suona con i propri suoni</translation>
    </message>
    <message>
        <source>Usage: tavix [OPTION]...</source>
        <translation>Uso: tavix [OPZIONE]...</translation>
    </message>
    <message>
        <source>A memory game of four lit pads: the board plays a sequence of notes that grows every round; repeat it with the mouse or the keys.</source>
        <translation>Un gioco di memoria con quattro quadranti luminosi: la plancia suona una sequenza di note che cresce a ogni turno; ripetila con il mouse o con i tasti.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Report bugs at &lt;%1&gt;.</source>
        <translation>Segnala i bug su &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>cannot write to the standard output</source>
        <translation>impossibile scrivere sullo standard output</translation>
    </message>
    <message>
        <source>Settings in $XDG_CONFIG_HOME/tavix/tavix.conf</source>
        <translation>Impostazioni in $XDG_CONFIG_HOME/tavix/tavix.conf</translation>
    </message>
    <message>
        <source>When XDG_CONFIG_HOME is not set, the settings are in ~/.config/tavix/tavix.conf.</source>
        <translation>Se XDG_CONFIG_HOME non è impostata, le impostazioni sono in ~/.config/tavix/tavix.conf.</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opzione non riconosciuta «%1»</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;%1&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licenza GPLv3+: GNU GPL versione 3 o successiva &lt;%1&gt;.
Questo è software libero: si è liberi di modificarlo e ridistribuirlo.
Non c’è ALCUNA GARANZIA, nei limiti consentiti dalla legge.</translation>
    </message>
    <message>
        <source>Try &apos;tavix --help&apos; for more information.</source>
        <translation>Usare «tavix --help» per ulteriori informazioni.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>no session bus: this board stands alone</source>
        <translation>nessun bus di sessione: questa plancia resta a sé</translation>
    </message>
    <message>
        <source>no session bus (%1): this board stands alone</source>
        <translation>nessun bus di sessione (%1): questa plancia resta a sé</translation>
    </message>
    <message>
        <source>the session bus refused the name %1 (%2): this board stands alone</source>
        <translation>il bus di sessione ha rifiutato il nome %1 (%2): questa plancia resta a sé</translation>
    </message>
    <message>
        <source>%1 on the session bus did not answer as a running board does (%2): this board stands alone</source>
        <translation>%1 sul bus di sessione non ha risposto come una plancia in funzione (%2): questa plancia resta a sé</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>ignoring the settings file %1: it cannot be read (%2)</source>
        <translation>il file delle impostazioni %1 viene ignorato: non si può leggere (%2)</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a folder</source>
        <translation>il file delle impostazioni %1 viene ignorato: è una cartella</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a named pipe</source>
        <translation>il file delle impostazioni %1 viene ignorato: è una pipe con nome</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a socket</source>
        <translation>il file delle impostazioni %1 viene ignorato: è un socket</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a device</source>
        <translation>il file delle impostazioni %1 viene ignorato: è un dispositivo</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is not a regular file</source>
        <translation>il file delle impostazioni %1 viene ignorato: non è un file regolare</translation>
    </message>
    <message numerus="yes">
        <source>ignoring the settings file %1: it is larger than %n bytes</source>
        <translation>
            <numerusform>il file delle impostazioni %1 viene ignorato: supera %n byte</numerusform>
            <numerusform>il file delle impostazioni %1 viene ignorato: supera %n byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ignoring the settings file %1: it is larger than %n KiB</source>
        <translation>
            <numerusform>il file delle impostazioni %1 viene ignorato: supera %n KiB</numerusform>
            <numerusform>il file delle impostazioni %1 viene ignorato: supera %n KiB</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundChoice</name>
    <message>
        <source>no General MIDI soundfont found (looked in %1)</source>
        <translation>nessuna SoundFont General MIDI trovata (cercata in %1)</translation>
    </message>
    <message>
        <source>there is no soundfont file %1</source>
        <translation>non esiste il file SoundFont %1</translation>
    </message>
    <message>
        <source>%1 is a folder, not a soundfont</source>
        <translation>%1 è una cartella, non una SoundFont</translation>
    </message>
    <message>
        <source>cannot read the soundfont %1</source>
        <translation>impossibile leggere la SoundFont %1</translation>
    </message>
    <message>
        <source>%1 is not a soundfont (no SF2 or SF3 header)</source>
        <translation>%1 non è una SoundFont (manca l’intestazione SF2 o SF3)</translation>
    </message>
    <message>
        <source>the soundfont %1 is damaged (its INFO list is longer than any soundfont&apos;s)</source>
        <translation>la SoundFont %1 è danneggiata (il suo elenco INFO è più lungo di quello di qualsiasi SoundFont)</translation>
    </message>
    <message>
        <source>no usable General MIDI soundfont: cannot load %1 (FluidSynth refused it)</source>
        <translation>nessuna SoundFont General MIDI utilizzabile: impossibile caricare %1 (FluidSynth l’ha rifiutata)</translation>
    </message>
    <message>
        <source>no usable General MIDI soundfont: cannot load %1 (%2)</source>
        <translation>nessuna SoundFont General MIDI utilizzabile: impossibile caricare %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not a General MIDI soundfont (it has no Acoustic Grand Piano, bank 0 program 0)</source>
        <translation>%1 non è una SoundFont General MIDI (non ha l’Acoustic Grand Piano al banco 0, programma 0)</translation>
    </message>
    <message>
        <source>PipeWire did not answer: cannot set up the PipeWire client</source>
        <translation>PipeWire non ha risposto: impossibile creare il client PipeWire</translation>
    </message>
    <message>
        <source>PipeWire did not answer: %1</source>
        <translation>PipeWire non ha risposto: %1</translation>
    </message>
    <message>
        <source>the sound server (PulseAudio or PipeWire) did not answer: cannot set up the PulseAudio client</source>
        <translation>il server audio (PulseAudio o PipeWire) non ha risposto: impossibile creare il client PulseAudio</translation>
    </message>
    <message>
        <source>the sound server (PulseAudio or PipeWire) did not answer: %1</source>
        <translation>il server audio (PulseAudio o PipeWire) non ha risposto: %1</translation>
    </message>
    <message>
        <source>the sound card (ALSA) did not open: cannot set up the ALSA output</source>
        <translation>la scheda audio (ALSA) non si è aperta: impossibile creare l’uscita ALSA</translation>
    </message>
    <message>
        <source>the sound card (ALSA) did not open: cannot open the ALSA device %1: %2</source>
        <translation>la scheda audio (ALSA) non si è aperta: impossibile aprire il dispositivo ALSA %1: %2</translation>
    </message>
    <message>
        <source>this machine has no ALSA sequencer (/dev/snd/seq: %1)</source>
        <translation>questa macchina non ha il sequencer ALSA (/dev/snd/seq: %1)</translation>
    </message>
    <message>
        <source>cannot open the ALSA sequencer: %1</source>
        <translation>impossibile aprire il sequencer ALSA: %1</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer client %1 (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>non esiste il client %1 del sequencer ALSA (tavix --list-midi-ports elenca le porte che accettano note)</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer client named &apos;%1&apos; (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>non esiste un client del sequencer ALSA chiamato «%1» (tavix --list-midi-ports elenca le porte che accettano note)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could be any of the ALSA sequencer clients %2</source>
        <translation>«%1» potrebbe essere uno qualsiasi dei client del sequencer ALSA %2</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer port %1 (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>non esiste la porta %1 del sequencer ALSA (tavix --list-midi-ports elenca le porte che accettano note)</translation>
    </message>
    <message>
        <source>the ALSA sequencer client %1 has no port that takes notes (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>il client %1 del sequencer ALSA non ha porte che accettano note (tavix --list-midi-ports elenca le porte che accettano note)</translation>
    </message>
    <message>
        <source>the ALSA sequencer port %1 (%2: %3) takes no notes (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>la porta %1 del sequencer ALSA (%2: %3) non accetta note (tavix --list-midi-ports elenca le porte che accettano note)</translation>
    </message>
    <message>
        <source>cannot create an ALSA sequencer port: %1</source>
        <translation>impossibile creare una porta del sequencer ALSA: %1</translation>
    </message>
    <message>
        <source>cannot connect to the ALSA sequencer port %1 (%2): %3</source>
        <translation>impossibile collegarsi alla porta %1 del sequencer ALSA (%2): %3</translation>
    </message>
    <message>
        <source>no MIDI output is configured</source>
        <translation>nessuna uscita MIDI configurata</translation>
    </message>
    <message>
        <source>no MIDI output is open</source>
        <translation>nessuna uscita MIDI è aperta</translation>
    </message>
    <message>
        <source>the MIDI output did not open</source>
        <translation>l’uscita MIDI non si è aperta</translation>
    </message>
    <message>
        <source>cannot create the synthesizer</source>
        <translation>impossibile creare il sintetizzatore</translation>
    </message>
    <message>
        <source>cannot create the synthesizer: %1</source>
        <translation>impossibile creare il sintetizzatore: %1</translation>
    </message>
    <message>
        <source>%1; chosen by the setting soundfont in %2</source>
        <translation>%1; scelta dall’impostazione soundfont in %2</translation>
    </message>
</context>
<context>
    <name>Themes</name>
    <message>
        <source>there is no theme &apos;%1&apos;, chosen by the setting theme in %2 (tavix --list-themes lists them)</source>
        <translation>non esiste il tema «%1», scelto dall’impostazione theme in %2 (tavix --list-themes li elenca)</translation>
    </message>
    <message>
        <source>there is no theme &apos;%1&apos; (tavix --list-themes lists them)</source>
        <translation>non esiste il tema «%1» (tavix --list-themes li elenca)</translation>
    </message>
    <message>
        <source>chrome frame, chequered pads and jewel buttons (the default)</source>
        <translation>cornice cromata, quadranti a scacchi e pulsanti a gioiello (predefinito)</translation>
    </message>
    <message>
        <source>flat dark board with soft light: the lit pad glows</source>
        <translation>plancia scura e piatta a luce morbida: il quadrante acceso risplende</translation>
    </message>
    <message>
        <source>black and white frame; each pad its own lightness and pattern</source>
        <translation>cornice bianca e nera; ogni quadrante con la propria luminosità e il proprio motivo</translation>
    </message>
</context>
</TS>
