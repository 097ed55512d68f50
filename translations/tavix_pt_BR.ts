<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Board</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>Joins the last two names of a list of keys: &quot;Escape or Ctrl+Q&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>A memory game. Repeat the notes the board plays. %1 starts a game; %2 and %3 move the focus and %4 presses what has it; %5 closes the board. Each control tells its own keys.</source>
        <translation>Um jogo de memória. Repita as notas que o tabuleiro toca. %1 começa uma partida; %2 e %3 movem o foco e %4 pressiona o que o tem; %5 fecha o tabuleiro. Cada controle informa as próprias teclas.</translation>
    </message>
    <message numerus="yes">
        <source>top left; keys %1</source>
        <translation>
            <numerusform>em cima à esquerda; tecla %1</numerusform>
            <numerusform>em cima à esquerda; teclas %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>top right; keys %1</source>
        <translation>
            <numerusform>em cima à direita; tecla %1</numerusform>
            <numerusform>em cima à direita; teclas %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom left; keys %1</source>
        <translation>
            <numerusform>embaixo à esquerda; tecla %1</numerusform>
            <numerusform>embaixo à esquerda; teclas %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom right; keys %1</source>
        <translation>
            <numerusform>embaixo à direita; tecla %1</numerusform>
            <numerusform>embaixo à direita; teclas %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>begins a new game; keys %1</source>
        <translation>
            <numerusform>começa uma nova partida; tecla %1</numerusform>
            <numerusform>começa uma nova partida; teclas %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>steps the level from 1 to 9; keys %1</source>
        <translation>
            <numerusform>muda o nível de 1 a 9; tecla %1</numerusform>
            <numerusform>muda o nível de 1 a 9; teclas %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the level</source>
        <translation>o nível</translation>
    </message>
    <message numerus="yes">
        <source>closes the board; keys %1</source>
        <translation>
            <numerusform>fecha o tabuleiro; tecla %1</numerusform>
            <numerusform>fecha o tabuleiro; teclas %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>writes a mail to this address; keys %1</source>
        <translation>
            <numerusform>escreve um e-mail para este endereço; tecla %1</numerusform>
            <numerusform>escreve um e-mail para este endereço; teclas %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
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
        <translation>Menu do Tavix</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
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
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>About Tavix</source>
        <translation>Sobre o Tavix</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>Sintetizador embutido</translation>
    </message>
    <message>
        <source>No other ports: %1</source>
        <translation>Nenhuma outra porta: %1</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>Choose a soundfont</source>
        <translation>Escolha uma SoundFont</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3);;All files (*)</source>
        <translation>SoundFonts (*.sf2 *.sf3);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The sound stays as it was</source>
        <translation>O som continua como estava</translation>
    </message>
    <message>
        <source>That sound cannot play the board&apos;s notes.</source>
        <translation>Esse som não consegue tocar as notas do tabuleiro.</translation>
    </message>
    <message>
        <source>The sound is not kept</source>
        <translation>O som não foi guardado</translation>
    </message>
    <message>
        <source>The board plays with it now, but it could not be kept for the next start.</source>
        <translation>O tabuleiro já toca com ele, mas não foi possível guardá-lo para a próxima vez.</translation>
    </message>
    <message>
        <source>The theme is not kept</source>
        <translation>O tema não foi guardado</translation>
    </message>
    <message>
        <source>The board shows the theme now, but it could not be kept for the next start.</source>
        <translation>O tabuleiro já mostra o tema, mas não foi possível guardá-lo para a próxima vez.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>the ALSA sequencer port %1, with that device&apos;s own sounds.</source>
        <translation>a porta %1 do sequenciador ALSA, com os sons próprios desse dispositivo.</translation>
    </message>
    <message>
        <source>the built-in synthesizer (FluidSynth) with the soundfont %1. FluidSynth does not tell a soundfont&apos;s own name or licence; the package or the site it came from does.</source>
        <translation>o sintetizador embutido (FluidSynth) com a SoundFont %1. O FluidSynth não informa o nome nem a licença de uma SoundFont; o pacote ou o site de onde ela veio informa.</translation>
    </message>
    <message>
        <source>This one is FluidR3 GM (Debian&apos;s fluid-soundfont-gm), under the MIT licence.</source>
        <translation>Esta é a FluidR3 GM (fluid-soundfont-gm do Debian), sob a licença MIT.</translation>
    </message>
    <message>
        <source>How to play Tavix</source>
        <translation>Como jogar Tavix</translation>
    </message>
    <message>
        <source>&lt;p&gt;Press &lt;b&gt;Start&lt;/b&gt; (the green jewel in the middle, or %1) to begin. The board lights a pad and plays its note: repeat it by pressing that pad with the left mouse button or its key.&lt;/p&gt;&lt;p&gt;Every round the board plays the whole sequence again, longer by as many notes as the level says; repeat it all. &lt;b&gt;Level&lt;/b&gt; (the blue jewel, or %2) sets how many: 1 to 9. &lt;b&gt;Power&lt;/b&gt; (the red jewel, or %3) closes the board.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A win&lt;/b&gt;: repeat the eighth round. The pads light one by one to a quick rising tune that ends on the yellow pad.&lt;br&gt;&lt;b&gt;A loss&lt;/b&gt;: one wrong press. All four pads light together three times, each time with one low note.&lt;/p&gt;&lt;p&gt;Press and drag on the black parts of the board to move it; during a game such a press counts as an entry, so move it between games. A right click opens the board&apos;s menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pressione &lt;b&gt;Start&lt;/b&gt; (a joia verde no meio, ou %1) para começar. O tabuleiro acende um quadrante e toca sua nota: repita-a pressionando esse quadrante com o botão esquerdo do mouse ou com a tecla dele.&lt;/p&gt;&lt;p&gt;A cada rodada o tabuleiro toca a sequência inteira de novo, mais longa em tantas notas quanto o nível indica; repita-a toda. &lt;b&gt;Level&lt;/b&gt; (a joia azul, ou %2) define quantas: de 1 a 9. &lt;b&gt;Power&lt;/b&gt; (a joia vermelha, ou %3) fecha o tabuleiro.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Uma vitória&lt;/b&gt;: repita a oitava rodada. Os quadrantes acendem um a um ao som de uma melodia rápida e ascendente que termina no quadrante amarelo.&lt;br&gt;&lt;b&gt;Uma derrota&lt;/b&gt;: um único toque errado. Os quatro quadrantes acendem juntos três vezes, cada vez com uma nota grave.&lt;/p&gt;&lt;p&gt;Pressione e arraste nas partes pretas do tabuleiro para movê-lo; durante uma partida esse toque conta como entrada, então mova-o entre as partidas. Um clique com o botão direito abre o menu do tabuleiro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Played
since the start</source>
        <translation>Jogadas
desde o início</translation>
    </message>
    <message>
        <source>Won
since the start</source>
        <translation>Vitórias
desde o início</translation>
    </message>
    <message>
        <source>Longest round
since the start</source>
        <translation>Rodada mais longa
desde o início</translation>
    </message>
    <message>
        <source>Played
all time</source>
        <translation>Jogadas
no total</translation>
    </message>
    <message>
        <source>Won
all time</source>
        <translation>Vitórias
no total</translation>
    </message>
    <message>
        <source>Longest round
all time</source>
        <translation>Rodada mais longa
no total</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>Games per level, since the board started and over all time</source>
        <translation>Partidas por nível, desde que o tabuleiro começou e no total</translation>
    </message>
    <message>
        <source>Games per level since the board started and over all time. The longest round is the most notes you repeated in one round.</source>
        <translation>Partidas por nível desde que o tabuleiro começou e no total. A rodada mais longa é o maior número de notas que você repetiu em uma rodada.</translation>
    </message>
    <message>
        <source>All time is not kept: %1.</source>
        <translation>O total não é guardado: %1.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Forgets every game, since the start and over all time</source>
        <translation>Esquece todas as partidas, desde o início e no total</translation>
    </message>
    <message>
        <source>About Tavix</source>
        <translation>Sobre o Tavix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Tavix %1&lt;/h2&gt;&lt;p&gt;A memory game: repeat the notes the board plays, a longer sequence every round.&lt;/p&gt;&lt;p&gt;Copyright © %2 The Tavix developers.&lt;br&gt;Tavix is free software under the &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License, version 3 or later&lt;/a&gt;; it comes with no warranty.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sound:&lt;/b&gt; %3&lt;/p&gt;&lt;p&gt;&lt;b&gt;Fonts:&lt;/b&gt; the classic board&apos;s captions are set in Comic Neue, the modern and high-contrast boards&apos; in Inter, both under the SIL Open Font License 1.1, from the system&apos;s fonts (here: %4 and %5).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%6&quot;&gt;Home page&lt;/a&gt; · &lt;a href=&quot;%7&quot;&gt;Report a bug&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tavix %1&lt;/h2&gt;&lt;p&gt;Um jogo de memória: repita as notas que o tabuleiro toca, uma sequência mais longa a cada rodada.&lt;/p&gt;&lt;p&gt;Copyright © %2 The Tavix developers.&lt;br&gt;O Tavix é software livre sob a &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;Licença Pública Geral GNU, versão 3 ou posterior&lt;/a&gt;; ele vem sem nenhuma garantia.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Som:&lt;/b&gt; %3&lt;/p&gt;&lt;p&gt;&lt;b&gt;Fontes:&lt;/b&gt; as legendas do tabuleiro clássico usam Comic Neue, as dos tabuleiros moderno e de alto contraste usam Inter, ambas sob a SIL Open Font License 1.1, vindas das fontes do sistema (aqui: %4 e %5).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%6&quot;&gt;Página inicial&lt;/a&gt; · &lt;a href=&quot;%7&quot;&gt;Relatar um erro&lt;/a&gt;&lt;/p&gt;</translation>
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
        <translation>Mude a configuração soundfont em %1 para uma SoundFont General MIDI completa (SF2 ou SF3) com um piano no banco 0, programa 0, ou remova-a para jogar com a SoundFont do sistema.</translation>
    </message>
    <message>
        <source>Start Tavix with a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0, or without --soundfont to play with the system&apos;s soundfont.</source>
        <translation>Inicie o Tavix com uma SoundFont General MIDI completa (SF2 ou SF3) com um piano no banco 0, programa 0, ou sem --soundfont para jogar com a SoundFont do sistema.</translation>
    </message>
    <message>
        <source>Install the General MIDI soundfont (Debian package fluid-soundfont-gm), or name a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0 in the soundfont setting of the group [sound] in %1.</source>
        <translation>Instale a SoundFont General MIDI (pacote Debian fluid-soundfont-gm) ou indique uma SoundFont General MIDI completa (SF2 ou SF3) com um piano no banco 0, programa 0 na configuração soundfont do grupo [sound] em %1.</translation>
    </message>
    <message>
        <source>Tavix: soundfont</source>
        <translation>Tavix: SoundFont</translation>
    </message>
    <message>
        <source>Tavix cannot start: its soundfont cannot be played.</source>
        <translation>O Tavix não pode iniciar: a SoundFont dele não pode ser tocada.</translation>
    </message>
    <message>
        <source>Tavix: MIDI port</source>
        <translation>Tavix: porta MIDI</translation>
    </message>
    <message>
        <source>Tavix cannot start: the MIDI port cannot be used.</source>
        <translation>O Tavix não pode iniciar: a porta MIDI não pode ser usada.</translation>
    </message>
    <message>
        <source>Check that the synthesizer or device is connected and running; tavix --list-midi-ports in a terminal lists the ports that take notes. Started without --midi-port, Tavix plays on its built-in synthesizer.</source>
        <translation>Verifique se o sintetizador ou o dispositivo está conectado e funcionando; tavix --list-midi-ports em um terminal lista as portas que aceitam notas. Iniciado sem --midi-port, o Tavix toca no sintetizador embutido.</translation>
    </message>
    <message>
        <source>Tavix: no MIDI sequencer</source>
        <translation>Tavix: sem sequenciador MIDI</translation>
    </message>
    <message>
        <source>Tavix cannot start: the MIDI port needs the ALSA sequencer, which is missing.</source>
        <translation>O Tavix não pode iniciar: a porta MIDI precisa do sequenciador ALSA, que está faltando.</translation>
    </message>
    <message>
        <source>Load it with: sudo modprobe snd-seq. Started without --midi-port, Tavix plays on its built-in synthesizer.</source>
        <translation>Carregue-o com: sudo modprobe snd-seq. Iniciado sem --midi-port, o Tavix toca no sintetizador embutido.</translation>
    </message>
    <message>
        <source>Tavix: no sound</source>
        <translation>Tavix: sem som</translation>
    </message>
    <message>
        <source>Tavix cannot start: no sound output could be opened.</source>
        <translation>O Tavix não pode iniciar: nenhuma saída de som pôde ser aberta.</translation>
    </message>
    <message>
        <source>Check that a sound server (PipeWire or PulseAudio) is running, or that a sound card is connected.</source>
        <translation>Verifique se há um servidor de som (PipeWire ou PulseAudio) em execução ou uma placa de som conectada.</translation>
    </message>
    <message>
        <source>Tavix: theme</source>
        <translation>Tavix: tema</translation>
    </message>
    <message>
        <source>Tavix cannot start: it has no such theme.</source>
        <translation>O Tavix não pode iniciar: ele não tem esse tema.</translation>
    </message>
    <message>
        <source>Choose one of its themes (%1) with --theme, or in the setting theme of the group [board] in %2, or remove that setting to play with the classic board.</source>
        <translation>Escolha um dos temas (%1) com --theme, ou na configuração theme do grupo [board] em %2, ou remova essa configuração para jogar com o tabuleiro clássico.</translation>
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
        <translation>Home</translation>
    </message>
    <message>
        <source>keypad 9</source>
        <translation>teclado numérico 9</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>keypad 1</source>
        <translation>teclado numérico 1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>keypad 3</source>
        <translation>teclado numérico 3</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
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
        <translation>Shift+Tab</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>keypad Enter</source>
        <translation>Enter do teclado numérico</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Shift+F10</source>
        <translation>Shift+F10</translation>
    </message>
    <message>
        <source>the red pad, top left</source>
        <translation>o quadrante vermelho, em cima à esquerda</translation>
    </message>
    <message>
        <source>the blue pad, top right</source>
        <translation>o quadrante azul, em cima à direita</translation>
    </message>
    <message>
        <source>the green pad, bottom left</source>
        <translation>o quadrante verde, embaixo à esquerda</translation>
    </message>
    <message>
        <source>the yellow pad, bottom right</source>
        <translation>o quadrante amarelo, embaixo à direita</translation>
    </message>
    <message>
        <source>Start: a new game</source>
        <translation>Start: uma nova partida</translation>
    </message>
    <message>
        <source>Level: the next level, 1 to 9</source>
        <translation>Level: o próximo nível, de 1 a 9</translation>
    </message>
    <message>
        <source>Power: close the board</source>
        <translation>Power: fecha o tabuleiro</translation>
    </message>
    <message>
        <source>the address at the bottom: write a mail</source>
        <translation>o endereço embaixo: escreve um e-mail</translation>
    </message>
    <message>
        <source>move the focus to the next control: the pads, Start, Level, Power, the address</source>
        <translation>move o foco para o próximo controle: os quadrantes, Start, Level, Power, o endereço</translation>
    </message>
    <message>
        <source>move the focus to the control before</source>
        <translation>move o foco para o controle anterior</translation>
    </message>
    <message>
        <source>press the control that has the focus (Start while none has it)</source>
        <translation>pressiona o controle que tem o foco (Start enquanto nenhum o tem)</translation>
    </message>
    <message>
        <source>open the board&apos;s menu</source>
        <translation>abre o menu do tabuleiro</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>close the menu or a dialog (never the board)</source>
        <translation>fecha o menu ou uma caixa de diálogo (nunca o tabuleiro)</translation>
    </message>
    <message>
        <source>Q, W, A and S stand for the keys in those places on a US keyboard, whatever the layout: A, Z, Q and S on a French one, the apostrophe, comma, A and O on Dvorak.</source>
        <translation>Q, W, A e S indicam as teclas nessas posições de um teclado americano, seja qual for o layout: A, Z, Q e S num teclado francês, o apóstrofo, a vírgula, A e O no Dvorak.</translation>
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
        <translation>mostra esta ajuda e sai</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostra a versão e sai</translation>
    </message>
    <message>
        <source>play the notes with this General MIDI soundfont (SF2 or SF3)</source>
        <translation>toca as notas com esta SoundFont General MIDI (SF2 ou SF3)</translation>
    </message>
    <message>
        <source>send the notes to this ALSA sequencer port, not the built-in synthesizer</source>
        <translation>envia as notas para esta porta do sequenciador ALSA, não para o sintetizador embutido</translation>
    </message>
    <message>
        <source>list the ALSA sequencer ports that take notes and exit</source>
        <translation>lista as portas do sequenciador ALSA que aceitam notas e sai</translation>
    </message>
    <message>
        <source>draw the board in this theme: classic (the default), modern or high-contrast</source>
        <translation>desenha o tabuleiro neste tema: classic (o padrão), modern ou high-contrast</translation>
    </message>
    <message>
        <source>list the board&apos;s themes and exit</source>
        <translation>lista os temas do tabuleiro e sai</translation>
    </message>
    <message>
        <source>the soundfont when --soundfont is not given</source>
        <translation>a SoundFont quando --soundfont não é informado</translation>
    </message>
    <message>
        <source>the board&apos;s theme when --theme is not given</source>
        <translation>o tema do tabuleiro quando --theme não é informado</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>a opção “%1” não aceita valor</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value (%2)</source>
        <translation>a opção “%1” precisa de um valor (%2)</translation>
    </message>
    <message>
        <source>--soundfont and --midi-port exclude each other: a port plays with its own sounds</source>
        <translation>--soundfont e --midi-port se excluem: uma porta toca com os próprios sons</translation>
    </message>
    <message>
        <source>Usage: tavix [OPTION]...</source>
        <translation>Uso: tavix [OPÇÃO]...</translation>
    </message>
    <message>
        <source>A memory game of four lit pads: the board plays a sequence of notes that grows every round; repeat it with the mouse or the keys.</source>
        <translation>Um jogo de memória com quatro quadrantes luminosos: o tabuleiro toca uma sequência de notas que cresce a cada rodada; repita-a com o mouse ou com as teclas.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Report bugs at &lt;%1&gt;.</source>
        <translation>Relate erros em &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>cannot write to the standard output</source>
        <translation>não é possível escrever na saída padrão</translation>
    </message>
    <message>
        <source>Settings in $XDG_CONFIG_HOME/tavix/tavix.conf</source>
        <translation>Configurações em $XDG_CONFIG_HOME/tavix/tavix.conf</translation>
    </message>
    <message>
        <source>When XDG_CONFIG_HOME is not set, the settings are in ~/.config/tavix/tavix.conf.</source>
        <translation>Quando XDG_CONFIG_HOME não está definida, as configurações ficam em ~/.config/tavix/tavix.conf.</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opção não reconhecida “%1”</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;%1&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licença GPLv3+: GNU GPL versão 3 ou posterior &lt;%1&gt;.
Este é um software livre: você é livre para alterá-lo e redistribuí-lo.
NÃO HÁ QUALQUER GARANTIA, na máxima extensão permitida em lei.</translation>
    </message>
    <message>
        <source>Try &apos;tavix --help&apos; for more information.</source>
        <translation>Experimente “tavix --help” para mais informações.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>no session bus: this board stands alone</source>
        <translation>sem barramento de sessão: este tabuleiro fica à parte</translation>
    </message>
    <message>
        <source>no session bus (%1): this board stands alone</source>
        <translation>sem barramento de sessão (%1): este tabuleiro fica à parte</translation>
    </message>
    <message>
        <source>the session bus refused the name %1 (%2): this board stands alone</source>
        <translation>o barramento de sessão recusou o nome %1 (%2): este tabuleiro fica à parte</translation>
    </message>
    <message>
        <source>%1 on the session bus did not answer as a running board does (%2): this board stands alone</source>
        <translation>%1 no barramento de sessão não respondeu como um tabuleiro em execução (%2): este tabuleiro fica à parte</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>ignoring the settings file %1: it cannot be read (%2)</source>
        <translation>ignorando o arquivo de configurações %1: ele não pode ser lido (%2)</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a folder</source>
        <translation>ignorando o arquivo de configurações %1: é uma pasta</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a named pipe</source>
        <translation>ignorando o arquivo de configurações %1: é um pipe nomeado</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a socket</source>
        <translation>ignorando o arquivo de configurações %1: é um socket</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a device</source>
        <translation>ignorando o arquivo de configurações %1: é um dispositivo</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is not a regular file</source>
        <translation>ignorando o arquivo de configurações %1: não é um arquivo comum</translation>
    </message>
    <message numerus="yes">
        <source>ignoring the settings file %1: it is larger than %n bytes</source>
        <translation>
            <numerusform>ignorando o arquivo de configurações %1: ele passa de %n byte</numerusform>
            <numerusform>ignorando o arquivo de configurações %1: ele passa de %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ignoring the settings file %1: it is larger than %n KiB</source>
        <translation>
            <numerusform>ignorando o arquivo de configurações %1: ele passa de %n KiB</numerusform>
            <numerusform>ignorando o arquivo de configurações %1: ele passa de %n KiB</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundChoice</name>
    <message>
        <source>no General MIDI soundfont found (looked in %1)</source>
        <translation>nenhuma SoundFont General MIDI encontrada (procurada em %1)</translation>
    </message>
    <message>
        <source>there is no soundfont file %1</source>
        <translation>não existe o arquivo de SoundFont %1</translation>
    </message>
    <message>
        <source>%1 is a folder, not a soundfont</source>
        <translation>%1 é uma pasta, não uma SoundFont</translation>
    </message>
    <message>
        <source>cannot read the soundfont %1</source>
        <translation>não é possível ler a SoundFont %1</translation>
    </message>
    <message>
        <source>%1 is not a soundfont (no SF2 or SF3 header)</source>
        <translation>%1 não é uma SoundFont (sem cabeçalho SF2 ou SF3)</translation>
    </message>
    <message>
        <source>the soundfont %1 is damaged (its INFO list is longer than any soundfont&apos;s)</source>
        <translation>a SoundFont %1 está danificada (sua lista INFO é mais longa que a de qualquer SoundFont)</translation>
    </message>
    <message>
        <source>no usable General MIDI soundfont: cannot load %1 (FluidSynth refused it)</source>
        <translation>nenhuma SoundFont General MIDI utilizável: não é possível carregar %1 (o FluidSynth a recusou)</translation>
    </message>
    <message>
        <source>no usable General MIDI soundfont: cannot load %1 (%2)</source>
        <translation>nenhuma SoundFont General MIDI utilizável: não é possível carregar %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not a General MIDI soundfont (it has no Acoustic Grand Piano, bank 0 program 0)</source>
        <translation>%1 não é uma SoundFont General MIDI (não tem Acoustic Grand Piano no banco 0, programa 0)</translation>
    </message>
    <message>
        <source>PipeWire did not answer: cannot set up the PipeWire client</source>
        <translation>o PipeWire não respondeu: não é possível criar o cliente PipeWire</translation>
    </message>
    <message>
        <source>PipeWire did not answer: %1</source>
        <translation>o PipeWire não respondeu: %1</translation>
    </message>
    <message>
        <source>the sound server (PulseAudio or PipeWire) did not answer: cannot set up the PulseAudio client</source>
        <translation>o servidor de som (PulseAudio ou PipeWire) não respondeu: não é possível criar o cliente PulseAudio</translation>
    </message>
    <message>
        <source>the sound server (PulseAudio or PipeWire) did not answer: %1</source>
        <translation>o servidor de som (PulseAudio ou PipeWire) não respondeu: %1</translation>
    </message>
    <message>
        <source>the sound card (ALSA) did not open: cannot set up the ALSA output</source>
        <translation>a placa de som (ALSA) não abriu: não é possível criar a saída ALSA</translation>
    </message>
    <message>
        <source>the sound card (ALSA) did not open: cannot open the ALSA device %1: %2</source>
        <translation>a placa de som (ALSA) não abriu: não é possível abrir o dispositivo ALSA %1: %2</translation>
    </message>
    <message>
        <source>this machine has no ALSA sequencer (/dev/snd/seq: %1)</source>
        <translation>esta máquina não tem sequenciador ALSA (/dev/snd/seq: %1)</translation>
    </message>
    <message>
        <source>cannot open the ALSA sequencer: %1</source>
        <translation>não é possível abrir o sequenciador ALSA: %1</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer client %1 (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>não há nenhum cliente %1 do sequenciador ALSA (tavix --list-midi-ports lista as portas que aceitam notas)</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer client named &apos;%1&apos; (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>não há nenhum cliente do sequenciador ALSA chamado “%1” (tavix --list-midi-ports lista as portas que aceitam notas)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could be any of the ALSA sequencer clients %2</source>
        <translation>“%1” pode ser qualquer um dos clientes do sequenciador ALSA %2</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer port %1 (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>não há nenhuma porta %1 do sequenciador ALSA (tavix --list-midi-ports lista as portas que aceitam notas)</translation>
    </message>
    <message>
        <source>the ALSA sequencer client %1 has no port that takes notes (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>o cliente %1 do sequenciador ALSA não tem nenhuma porta que aceite notas (tavix --list-midi-ports lista as portas que aceitam notas)</translation>
    </message>
    <message>
        <source>the ALSA sequencer port %1 (%2: %3) takes no notes (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>a porta %1 do sequenciador ALSA (%2: %3) não aceita notas (tavix --list-midi-ports lista as portas que aceitam notas)</translation>
    </message>
    <message>
        <source>cannot create an ALSA sequencer port: %1</source>
        <translation>não é possível criar uma porta do sequenciador ALSA: %1</translation>
    </message>
    <message>
        <source>cannot connect to the ALSA sequencer port %1 (%2): %3</source>
        <translation>não é possível conectar à porta %1 do sequenciador ALSA (%2): %3</translation>
    </message>
    <message>
        <source>no MIDI output is configured</source>
        <translation>nenhuma saída MIDI está configurada</translation>
    </message>
    <message>
        <source>no MIDI output is open</source>
        <translation>nenhuma saída MIDI está aberta</translation>
    </message>
    <message>
        <source>the MIDI output did not open</source>
        <translation>a saída MIDI não abriu</translation>
    </message>
    <message>
        <source>cannot create the synthesizer</source>
        <translation>não é possível criar o sintetizador</translation>
    </message>
    <message>
        <source>cannot create the synthesizer: %1</source>
        <translation>não é possível criar o sintetizador: %1</translation>
    </message>
    <message>
        <source>%1; chosen by the setting soundfont in %2</source>
        <translation>%1; escolhida pela configuração soundfont em %2</translation>
    </message>
</context>
<context>
    <name>Themes</name>
    <message>
        <source>there is no theme &apos;%1&apos;, chosen by the setting theme in %2 (tavix --list-themes lists them)</source>
        <translation>não há nenhum tema “%1”, escolhido pela configuração theme em %2 (tavix --list-themes lista os temas)</translation>
    </message>
    <message>
        <source>there is no theme &apos;%1&apos; (tavix --list-themes lists them)</source>
        <translation>não há nenhum tema “%1” (tavix --list-themes lista os temas)</translation>
    </message>
    <message>
        <source>chrome frame, chequered pads and jewel buttons (the default)</source>
        <translation>moldura cromada, quadrantes xadrez e botões de joia (o padrão)</translation>
    </message>
    <message>
        <source>flat dark board with soft light: the lit pad glows</source>
        <translation>tabuleiro escuro e plano com luz suave: o quadrante aceso brilha</translation>
    </message>
    <message>
        <source>black and white frame; each pad its own lightness and pattern</source>
        <translation>moldura preta e branca; cada quadrante com luminosidade e padrão próprios</translation>
    </message>
</context>
</TS>
