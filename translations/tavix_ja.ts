<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Board</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>Joins the last two names of a list of keys: &quot;Escape or Ctrl+Q&quot;.</extracomment>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>A memory game. Repeat the notes the board plays. %1 starts a game; %2 and %3 move the focus and %4 presses what has it; %5 closes the board. Each control tells its own keys.</source>
        <translation>記憶ゲームです。ボードが鳴らす音を繰り返してください。%1 でゲームを始め、%2 と %3 でフォーカスを移し、%4 でフォーカスのあるものを押し、%5 でボードを閉じます。各コントロールが自分のキーを伝えます。</translation>
    </message>
    <message numerus="yes">
        <source>top left; keys %1</source>
        <translation>
            <numerusform>左上、キー %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>top right; keys %1</source>
        <translation>
            <numerusform>右上、キー %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom left; keys %1</source>
        <translation>
            <numerusform>左下、キー %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom right; keys %1</source>
        <translation>
            <numerusform>右下、キー %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>begins a new game; keys %1</source>
        <translation>
            <numerusform>新しいゲームを始める、キー %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>steps the level from 1 to 9; keys %1</source>
        <translation>
            <numerusform>レベルを 1 から 9 まで切り替える、キー %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the level</source>
        <translation>レベル</translation>
    </message>
    <message numerus="yes">
        <source>closes the board; keys %1</source>
        <translation>
            <numerusform>ボードを閉じる、キー %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>writes a mail to this address; keys %1</source>
        <translation>
            <numerusform>このアドレスにメールを書く、キー %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>モダン</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>ハイコントラスト</translation>
    </message>
    <message>
        <source>Tavix menu</source>
        <translation>Tavix メニュー</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>レベル %1</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Soundfont…</source>
        <translation>サウンドフォント…</translation>
    </message>
    <message>
        <source>MIDI port</source>
        <translation>MIDI ポート</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>About Tavix</source>
        <translation>Tavix について</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>内蔵シンセサイザー</translation>
    </message>
    <message>
        <source>No other ports: %1</source>
        <translation>ほかのポートはありません: %1</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1（%2、%3）</translation>
    </message>
    <message>
        <source>Choose a soundfont</source>
        <translation>サウンドフォントを選ぶ</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3);;All files (*)</source>
        <translation>サウンドフォント (*.sf2 *.sf3);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The sound stays as it was</source>
        <translation>サウンドは元のままです</translation>
    </message>
    <message>
        <source>That sound cannot play the board&apos;s notes.</source>
        <translation>そのサウンドではボードの音を鳴らせません。</translation>
    </message>
    <message>
        <source>The sound is not kept</source>
        <translation>サウンドは保存されません</translation>
    </message>
    <message>
        <source>The board plays with it now, but it could not be kept for the next start.</source>
        <translation>ボードは今はそれで鳴りますが、次に起動するときのために保存できませんでした。</translation>
    </message>
    <message>
        <source>The theme is not kept</source>
        <translation>テーマは保存されません</translation>
    </message>
    <message>
        <source>The board shows the theme now, but it could not be kept for the next start.</source>
        <translation>ボードは今はそのテーマで表示されますが、次に起動するときのために保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>the ALSA sequencer port %1, with that device&apos;s own sounds.</source>
        <translation>ALSA シーケンサーのポート %1（その機器自身の音色）。</translation>
    </message>
    <message>
        <source>the built-in synthesizer (FluidSynth) with the soundfont %1. FluidSynth does not tell a soundfont&apos;s own name or licence; the package or the site it came from does.</source>
        <translation>内蔵シンセサイザー（FluidSynth）とサウンドフォント %1。FluidSynth はサウンドフォント自身の名前やライセンスを示しません。それはパッケージや入手元のサイトが示します。</translation>
    </message>
    <message>
        <source>This one is FluidR3 GM (Debian&apos;s fluid-soundfont-gm), under the MIT licence.</source>
        <translation>これは FluidR3 GM（Debian の fluid-soundfont-gm）で、MIT ライセンスです。</translation>
    </message>
    <message>
        <source>How to play Tavix</source>
        <translation>Tavix の遊び方</translation>
    </message>
    <message>
        <source>&lt;p&gt;Press &lt;b&gt;Start&lt;/b&gt; (the green jewel in the middle, or %1) to begin. The board lights a pad and plays its note: repeat it by pressing that pad with the left mouse button or its key.&lt;/p&gt;&lt;p&gt;Every round the board plays the whole sequence again, longer by as many notes as the level says; repeat it all. &lt;b&gt;Level&lt;/b&gt; (the blue jewel, or %2) sets how many: 1 to 9. &lt;b&gt;Power&lt;/b&gt; (the red jewel, or %3) closes the board.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A win&lt;/b&gt;: repeat the eighth round. The pads light one by one to a quick rising tune that ends on the yellow pad.&lt;br&gt;&lt;b&gt;A loss&lt;/b&gt;: one wrong press. All four pads light together three times, each time with one low note.&lt;/p&gt;&lt;p&gt;Press and drag on the black parts of the board to move it; during a game such a press counts as an entry, so move it between games. A right click opens the board&apos;s menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Start&lt;/b&gt;（中央の緑の宝石、または %1）を押すと始まります。ボードがパッドを一つ光らせて音を鳴らします。そのパッドをマウスの左ボタンかそのキーで押して、繰り返してください。&lt;/p&gt;&lt;p&gt;ラウンドごとに、ボードは並び全体をもう一度鳴らします。並びはレベルの数だけ長くなります。全部を繰り返してください。&lt;b&gt;Level&lt;/b&gt;（青い宝石、または %2）でその数を 1 から 9 まで決めます。&lt;b&gt;Power&lt;/b&gt;（赤い宝石、または %3）でボードを閉じます。&lt;/p&gt;&lt;p&gt;&lt;b&gt;勝ち&lt;/b&gt;: 八ラウンド目を繰り返すこと。パッドが一つずつ光り、速く上がっていくメロディーが黄色いパッドで終わります。&lt;br&gt;&lt;b&gt;負け&lt;/b&gt;: 一度の押し間違い。四つのパッドがそろって三回光り、そのたびに低い音が一つ鳴ります。&lt;/p&gt;&lt;p&gt;ボードの黒い部分を押してドラッグすると動かせます。ゲーム中はそうした押下も入力として数えられるので、動かすのはゲームの合間にしてください。右クリックでボードのメニューが開きます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Played
since the start</source>
        <translation>プレイ
起動以来</translation>
    </message>
    <message>
        <source>Won
since the start</source>
        <translation>勝ち
起動以来</translation>
    </message>
    <message>
        <source>Longest round
since the start</source>
        <translation>最長ラウンド
起動以来</translation>
    </message>
    <message>
        <source>Played
all time</source>
        <translation>プレイ
通算</translation>
    </message>
    <message>
        <source>Won
all time</source>
        <translation>勝ち
通算</translation>
    </message>
    <message>
        <source>Longest round
all time</source>
        <translation>最長ラウンド
通算</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>レベル %1</translation>
    </message>
    <message>
        <source>Games per level, since the board started and over all time</source>
        <translation>レベルごとのゲーム数（ボードの起動以来と、これまでの通算）</translation>
    </message>
    <message>
        <source>Games per level since the board started and over all time. The longest round is the most notes you repeated in one round.</source>
        <translation>レベルごとのゲーム数（ボードの起動以来と通算）。最長ラウンドは、一つのラウンドで繰り返せた音の最多数です。</translation>
    </message>
    <message>
        <source>All time is not kept: %1.</source>
        <translation>通算は保存されません: %1。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Forgets every game, since the start and over all time</source>
        <translation>起動以来と通算の、すべてのゲームを忘れます</translation>
    </message>
    <message>
        <source>About Tavix</source>
        <translation>Tavix について</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Tavix %1&lt;/h2&gt;&lt;p&gt;A memory game: repeat the notes the board plays, a longer sequence every round.&lt;/p&gt;&lt;p&gt;Copyright © %2 The Tavix developers.&lt;br&gt;Tavix is free software under the &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License, version 3 or later&lt;/a&gt;; it comes with no warranty.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sound:&lt;/b&gt; %3&lt;/p&gt;&lt;p&gt;&lt;b&gt;Fonts:&lt;/b&gt; the classic board&apos;s captions are set in Comic Neue, the modern and high-contrast boards&apos; in Inter, both under the SIL Open Font License 1.1, from the system&apos;s fonts (here: %4 and %5).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%6&quot;&gt;Home page&lt;/a&gt; · &lt;a href=&quot;%7&quot;&gt;Report a bug&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tavix %1&lt;/h2&gt;&lt;p&gt;記憶ゲーム: ボードが鳴らす音を繰り返しましょう。並びはラウンドごとに長くなります。&lt;/p&gt;&lt;p&gt;Copyright © %2 The Tavix developers.&lt;br&gt;Tavix は &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU 一般公衆利用許諾書バージョン 3 またはそれ以降&lt;/a&gt;のもとで配布されるフリーソフトウェアです。保証は一切ありません。&lt;/p&gt;&lt;p&gt;&lt;b&gt;サウンド:&lt;/b&gt; %3&lt;/p&gt;&lt;p&gt;&lt;b&gt;書体:&lt;/b&gt; クラシックのボードの文字は Comic Neue、モダンとハイコントラストのボードの文字は Inter で、どちらも SIL Open Font License 1.1 のもと、システムのフォントから使っています（ここでは %4 と %5）。&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%6&quot;&gt;ホームページ&lt;/a&gt; · &lt;a href=&quot;%7&quot;&gt;バグを報告&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>%1.</source>
        <extracomment>The end of a sentence: %1 is a reason such as &quot;There is no theme &apos;plaid&apos;&quot;.</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>Change the soundfont setting in %1 to a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0, or remove it to play with the system&apos;s soundfont.</source>
        <translation>%1 の設定 soundfont を、バンク 0、プログラム 0 にピアノがある完全な General MIDI サウンドフォント（SF2 または SF3）に変えるか、設定を削除してシステムのサウンドフォントで遊んでください。</translation>
    </message>
    <message>
        <source>Start Tavix with a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0, or without --soundfont to play with the system&apos;s soundfont.</source>
        <translation>バンク 0、プログラム 0 にピアノがある完全な General MIDI サウンドフォント（SF2 または SF3）を指定して Tavix を起動するか、--soundfont なしで起動してシステムのサウンドフォントで遊んでください。</translation>
    </message>
    <message>
        <source>Install the General MIDI soundfont (Debian package fluid-soundfont-gm), or name a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0 in the soundfont setting of the group [sound] in %1.</source>
        <translation>General MIDI サウンドフォント（Debian パッケージ fluid-soundfont-gm）をインストールするか、%1 のグループ [sound] の設定 soundfont に、バンク 0、プログラム 0 にピアノがある完全な General MIDI サウンドフォント（SF2 または SF3）を指定してください。</translation>
    </message>
    <message>
        <source>Tavix: soundfont</source>
        <translation>Tavix: サウンドフォント</translation>
    </message>
    <message>
        <source>Tavix cannot start: its soundfont cannot be played.</source>
        <translation>Tavix を起動できません: サウンドフォントを再生できません。</translation>
    </message>
    <message>
        <source>Tavix: MIDI port</source>
        <translation>Tavix: MIDI ポート</translation>
    </message>
    <message>
        <source>Tavix cannot start: the MIDI port cannot be used.</source>
        <translation>Tavix を起動できません: MIDI ポートを使えません。</translation>
    </message>
    <message>
        <source>Check that the synthesizer or device is connected and running; tavix --list-midi-ports in a terminal lists the ports that take notes. Started without --midi-port, Tavix plays on its built-in synthesizer.</source>
        <translation>シンセサイザーまたは機器が接続され、動いていることを確かめてください。端末で tavix --list-midi-ports を実行すると、音符を受け付けるポートが一覧できます。--midi-port なしで起動すると、Tavix は内蔵シンセサイザーで演奏します。</translation>
    </message>
    <message>
        <source>Tavix: no MIDI sequencer</source>
        <translation>Tavix: MIDI シーケンサーがありません</translation>
    </message>
    <message>
        <source>Tavix cannot start: the MIDI port needs the ALSA sequencer, which is missing.</source>
        <translation>Tavix を起動できません: MIDI ポートには ALSA シーケンサーが必要ですが、見つかりません。</translation>
    </message>
    <message>
        <source>Load it with: sudo modprobe snd-seq. Started without --midi-port, Tavix plays on its built-in synthesizer.</source>
        <translation>次のコマンドで読み込んでください: sudo modprobe snd-seq。--midi-port なしで起動すると、Tavix は内蔵シンセサイザーで演奏します。</translation>
    </message>
    <message>
        <source>Tavix: no sound</source>
        <translation>Tavix: 音が出ません</translation>
    </message>
    <message>
        <source>Tavix cannot start: no sound output could be opened.</source>
        <translation>Tavix を起動できません: 音声出力を開けませんでした。</translation>
    </message>
    <message>
        <source>Check that a sound server (PipeWire or PulseAudio) is running, or that a sound card is connected.</source>
        <translation>サウンドサーバー（PipeWire または PulseAudio）が動いているか、サウンドカードが接続されているか確かめてください。</translation>
    </message>
    <message>
        <source>Tavix: theme</source>
        <translation>Tavix: テーマ</translation>
    </message>
    <message>
        <source>Tavix cannot start: it has no such theme.</source>
        <translation>Tavix を起動できません: そのテーマはありません。</translation>
    </message>
    <message>
        <source>Choose one of its themes (%1) with --theme, or in the setting theme of the group [board] in %2, or remove that setting to play with the classic board.</source>
        <translation>テーマ（%1）のいずれかを --theme で選ぶか、%2 のグループ [board] の設定 theme で選ぶか、その設定を削除してクラシックのボードで遊んでください。</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>, </source>
        <extracomment>Separates the names of a list: &quot;Q, keypad 7, Home&quot;, &quot;classic, modern, high-contrast&quot;.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>keypad 7</source>
        <translation>テンキー 7</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>keypad 9</source>
        <translation>テンキー 9</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>keypad 1</source>
        <translation>テンキー 1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>keypad 3</source>
        <translation>テンキー 3</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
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
        <translation>テンキーの Enter</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニューキー</translation>
    </message>
    <message>
        <source>Shift+F10</source>
        <translation>Shift+F10</translation>
    </message>
    <message>
        <source>the red pad, top left</source>
        <translation>赤いパッド、左上</translation>
    </message>
    <message>
        <source>the blue pad, top right</source>
        <translation>青いパッド、右上</translation>
    </message>
    <message>
        <source>the green pad, bottom left</source>
        <translation>緑のパッド、左下</translation>
    </message>
    <message>
        <source>the yellow pad, bottom right</source>
        <translation>黄色いパッド、右下</translation>
    </message>
    <message>
        <source>Start: a new game</source>
        <translation>Start: 新しいゲーム</translation>
    </message>
    <message>
        <source>Level: the next level, 1 to 9</source>
        <translation>Level: 次のレベル、1 から 9</translation>
    </message>
    <message>
        <source>Power: close the board</source>
        <translation>Power: ボードを閉じる</translation>
    </message>
    <message>
        <source>the address at the bottom: write a mail</source>
        <translation>下のアドレス: メールを書く</translation>
    </message>
    <message>
        <source>move the focus to the next control: the pads, Start, Level, Power, the address</source>
        <translation>次のコントロールにフォーカスを移す: パッド、Start、Level、Power、アドレス</translation>
    </message>
    <message>
        <source>move the focus to the control before</source>
        <translation>前のコントロールにフォーカスを移す</translation>
    </message>
    <message>
        <source>press the control that has the focus (Start while none has it)</source>
        <translation>フォーカスのあるコントロールを押す（どれにもないときは Start）</translation>
    </message>
    <message>
        <source>open the board&apos;s menu</source>
        <translation>ボードのメニューを開く</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>close the menu or a dialog (never the board)</source>
        <translation>メニューやダイアログを閉じる（ボードは閉じない）</translation>
    </message>
    <message>
        <source>Q, W, A and S stand for the keys in those places on a US keyboard, whatever the layout: A, Z, Q and S on a French one, the apostrophe, comma, A and O on Dvorak.</source>
        <translation>Q、W、A、S は、配列にかかわらず US キーボードでその位置にあるキーを指します: フランス語配列では A、Z、Q、S、Dvorak ではアポストロフィ、コンマ、A、O です。</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>%1.</source>
        <extracomment>The end of a sentence of the manual page: %1 is a line of --help, such as &quot;Show the version and exit&quot;.</extracomment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>show this help and exit</source>
        <translation>このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>バージョンを表示して終了する</translation>
    </message>
    <message>
        <source>play the notes with this General MIDI soundfont (SF2 or SF3)</source>
        <translation>この General MIDI サウンドフォント（SF2 または SF3）で音を鳴らす</translation>
    </message>
    <message>
        <source>send the notes to this ALSA sequencer port, not the built-in synthesizer</source>
        <translation>内蔵シンセサイザーではなく、この ALSA シーケンサーのポートに音符を送る</translation>
    </message>
    <message>
        <source>list the ALSA sequencer ports that take notes and exit</source>
        <translation>音符を受け付ける ALSA シーケンサーのポートを一覧して終了する</translation>
    </message>
    <message>
        <source>draw the board in this theme: classic (the default), modern or high-contrast</source>
        <translation>ボードをこのテーマで描く: classic（既定）、modern または high-contrast</translation>
    </message>
    <message>
        <source>list the board&apos;s themes and exit</source>
        <translation>ボードのテーマを一覧して終了する</translation>
    </message>
    <message>
        <source>the soundfont when --soundfont is not given</source>
        <translation>--soundfont を指定しないときのサウンドフォント</translation>
    </message>
    <message>
        <source>the board&apos;s theme when --theme is not given</source>
        <translation>--theme を指定しないときのボードのテーマ</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数「%1」</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>オプション「%1」は値を取りません</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value (%2)</source>
        <translation>オプション「%1」には値（%2）が必要です</translation>
    </message>
    <message>
        <source>--soundfont and --midi-port exclude each other: a port plays with its own sounds</source>
        <translation>--soundfont と --midi-port は同時に使えません: ポートは自分の音色で鳴ります</translation>
    </message>
    <message>
        <source>Usage: tavix [OPTION]...</source>
        <translation>使い方: tavix [オプション]...</translation>
    </message>
    <message>
        <source>A memory game of four lit pads: the board plays a sequence of notes that grows every round; repeat it with the mouse or the keys.</source>
        <translation>光る四つのパッドの記憶ゲーム: ボードはラウンドごとに長くなる音の並びを鳴らします。マウスかキーでそれを繰り返してください。</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Report bugs at &lt;%1&gt;.</source>
        <translation>バグは &lt;%1&gt; に報告してください。</translation>
    </message>
    <message>
        <source>cannot write to the standard output</source>
        <translation>標準出力に書き込めません</translation>
    </message>
    <message>
        <source>Settings in $XDG_CONFIG_HOME/tavix/tavix.conf</source>
        <translation>$XDG_CONFIG_HOME/tavix/tavix.conf の設定</translation>
    </message>
    <message>
        <source>When XDG_CONFIG_HOME is not set, the settings are in ~/.config/tavix/tavix.conf.</source>
        <translation>XDG_CONFIG_HOME が設定されていないとき、設定は ~/.config/tavix/tavix.conf にあります。</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>認識できないオプション「%1」</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;%1&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>ライセンス GPLv3+: GNU GPL バージョン 3 以降 &lt;%1&gt;。
これはフリーソフトウェアです: 自由に変更および再配布できます。
法律で許される範囲で、一切の保証はありません。</translation>
    </message>
    <message>
        <source>Try &apos;tavix --help&apos; for more information.</source>
        <translation>詳しくは「tavix --help」を実行してください。</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>no session bus: this board stands alone</source>
        <translation>セッションバスがありません: このボードは単独で動きます</translation>
    </message>
    <message>
        <source>no session bus (%1): this board stands alone</source>
        <translation>セッションバスがありません（%1）: このボードは単独で動きます</translation>
    </message>
    <message>
        <source>the session bus refused the name %1 (%2): this board stands alone</source>
        <translation>セッションバスが名前 %1 を拒否しました（%2）: このボードは単独で動きます</translation>
    </message>
    <message>
        <source>%1 on the session bus did not answer as a running board does (%2): this board stands alone</source>
        <translation>セッションバス上の %1 が、動いているボードとして応答しませんでした（%2）: このボードは単独で動きます</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>ignoring the settings file %1: it cannot be read (%2)</source>
        <translation>設定ファイル %1 を無視します: 読み込めません（%2）</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a folder</source>
        <translation>設定ファイル %1 を無視します: フォルダーです</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a named pipe</source>
        <translation>設定ファイル %1 を無視します: 名前付きパイプです</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a socket</source>
        <translation>設定ファイル %1 を無視します: ソケットです</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a device</source>
        <translation>設定ファイル %1 を無視します: デバイスです</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is not a regular file</source>
        <translation>設定ファイル %1 を無視します: 通常のファイルではありません</translation>
    </message>
    <message numerus="yes">
        <source>ignoring the settings file %1: it is larger than %n bytes</source>
        <translation>
            <numerusform>設定ファイル %1 を無視します: %n バイトより大きいです</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ignoring the settings file %1: it is larger than %n KiB</source>
        <translation>
            <numerusform>設定ファイル %1 を無視します: %n KiB より大きいです</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundChoice</name>
    <message>
        <source>no General MIDI soundfont found (looked in %1)</source>
        <translation>General MIDI サウンドフォントが見つかりません（探した場所: %1）</translation>
    </message>
    <message>
        <source>there is no soundfont file %1</source>
        <translation>サウンドフォントのファイル %1 はありません</translation>
    </message>
    <message>
        <source>%1 is a folder, not a soundfont</source>
        <translation>%1 はフォルダーで、サウンドフォントではありません</translation>
    </message>
    <message>
        <source>cannot read the soundfont %1</source>
        <translation>サウンドフォント %1 を読み込めません</translation>
    </message>
    <message>
        <source>%1 is not a soundfont (no SF2 or SF3 header)</source>
        <translation>%1 はサウンドフォントではありません（SF2 や SF3 のヘッダーがありません）</translation>
    </message>
    <message>
        <source>the soundfont %1 is damaged (its INFO list is longer than any soundfont&apos;s)</source>
        <translation>サウンドフォント %1 は壊れています（INFO リストがどのサウンドフォントよりも長い）</translation>
    </message>
    <message>
        <source>no usable General MIDI soundfont: cannot load %1 (FluidSynth refused it)</source>
        <translation>使える General MIDI サウンドフォントがありません: %1 を読み込めません（FluidSynth が拒否しました）</translation>
    </message>
    <message>
        <source>no usable General MIDI soundfont: cannot load %1 (%2)</source>
        <translation>使える General MIDI サウンドフォントがありません: %1 を読み込めません（%2）</translation>
    </message>
    <message>
        <source>%1 is not a General MIDI soundfont (it has no Acoustic Grand Piano, bank 0 program 0)</source>
        <translation>%1 は General MIDI サウンドフォントではありません（バンク 0、プログラム 0 に Acoustic Grand Piano がありません）</translation>
    </message>
    <message>
        <source>PipeWire did not answer: cannot set up the PipeWire client</source>
        <translation>PipeWire が応答しません: PipeWire クライアントを準備できません</translation>
    </message>
    <message>
        <source>PipeWire did not answer: %1</source>
        <translation>PipeWire が応答しません: %1</translation>
    </message>
    <message>
        <source>the sound server (PulseAudio or PipeWire) did not answer: cannot set up the PulseAudio client</source>
        <translation>サウンドサーバー（PulseAudio または PipeWire）が応答しません: PulseAudio クライアントを準備できません</translation>
    </message>
    <message>
        <source>the sound server (PulseAudio or PipeWire) did not answer: %1</source>
        <translation>サウンドサーバー（PulseAudio または PipeWire）が応答しません: %1</translation>
    </message>
    <message>
        <source>the sound card (ALSA) did not open: cannot set up the ALSA output</source>
        <translation>サウンドカード（ALSA）を開けません: ALSA 出力を準備できません</translation>
    </message>
    <message>
        <source>the sound card (ALSA) did not open: cannot open the ALSA device %1: %2</source>
        <translation>サウンドカード（ALSA）を開けません: ALSA デバイス %1 を開けません: %2</translation>
    </message>
    <message>
        <source>this machine has no ALSA sequencer (/dev/snd/seq: %1)</source>
        <translation>このマシンには ALSA シーケンサーがありません（/dev/snd/seq: %1）</translation>
    </message>
    <message>
        <source>cannot open the ALSA sequencer: %1</source>
        <translation>ALSA シーケンサーを開けません: %1</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer client %1 (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>ALSA シーケンサーのクライアント %1 はありません（tavix --list-midi-ports で音符を受け付けるポートを一覧できます）</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer client named &apos;%1&apos; (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>「%1」という名前の ALSA シーケンサーのクライアントはありません（tavix --list-midi-ports で音符を受け付けるポートを一覧できます）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could be any of the ALSA sequencer clients %2</source>
        <translation>「%1」は ALSA シーケンサーのクライアント %2 のどれにも当てはまります</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer port %1 (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>ALSA シーケンサーのポート %1 はありません（tavix --list-midi-ports で音符を受け付けるポートを一覧できます）</translation>
    </message>
    <message>
        <source>the ALSA sequencer client %1 has no port that takes notes (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>ALSA シーケンサーのクライアント %1 には音符を受け付けるポートがありません（tavix --list-midi-ports で音符を受け付けるポートを一覧できます）</translation>
    </message>
    <message>
        <source>the ALSA sequencer port %1 (%2: %3) takes no notes (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>ALSA シーケンサーのポート %1（%2: %3）は音符を受け付けません（tavix --list-midi-ports で音符を受け付けるポートを一覧できます）</translation>
    </message>
    <message>
        <source>cannot create an ALSA sequencer port: %1</source>
        <translation>ALSA シーケンサーのポートを作れません: %1</translation>
    </message>
    <message>
        <source>cannot connect to the ALSA sequencer port %1 (%2): %3</source>
        <translation>ALSA シーケンサーのポート %1（%2）に接続できません: %3</translation>
    </message>
    <message>
        <source>no MIDI output is configured</source>
        <translation>MIDI 出力が設定されていません</translation>
    </message>
    <message>
        <source>no MIDI output is open</source>
        <translation>開いている MIDI 出力がありません</translation>
    </message>
    <message>
        <source>the MIDI output did not open</source>
        <translation>MIDI 出力を開けませんでした</translation>
    </message>
    <message>
        <source>cannot create the synthesizer</source>
        <translation>シンセサイザーを作れません</translation>
    </message>
    <message>
        <source>cannot create the synthesizer: %1</source>
        <translation>シンセサイザーを作れません: %1</translation>
    </message>
    <message>
        <source>%1; chosen by the setting soundfont in %2</source>
        <translation>%1。%2 の設定 soundfont で選ばれています</translation>
    </message>
</context>
<context>
    <name>Themes</name>
    <message>
        <source>there is no theme &apos;%1&apos;, chosen by the setting theme in %2 (tavix --list-themes lists them)</source>
        <translation>テーマ「%1」はありません。%2 の設定 theme で選ばれています（tavix --list-themes で一覧できます）</translation>
    </message>
    <message>
        <source>there is no theme &apos;%1&apos; (tavix --list-themes lists them)</source>
        <translation>テーマ「%1」はありません（tavix --list-themes で一覧できます）</translation>
    </message>
    <message>
        <source>chrome frame, chequered pads and jewel buttons (the default)</source>
        <translation>クロームの枠、市松模様のパッド、宝石のボタン（既定）</translation>
    </message>
    <message>
        <source>flat dark board with soft light: the lit pad glows</source>
        <translation>柔らかな光の平らで暗いボード: 光るパッドが輝く</translation>
    </message>
    <message>
        <source>black and white frame; each pad its own lightness and pattern</source>
        <translation>白黒の枠。パッドごとに明るさと模様が違う</translation>
    </message>
</context>
</TS>
