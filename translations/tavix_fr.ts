<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Board</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>Joins the last two names of a list of keys: &quot;Escape or Ctrl+Q&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>A memory game. Repeat the notes the board plays. %1 starts a game; %2 and %3 move the focus and %4 presses what has it; %5 closes the board. Each control tells its own keys.</source>
        <translation>Un jeu de mémoire. Répétez les notes que joue le plateau. %1 lance une partie ; %2 et %3 déplacent le focus et %4 appuie sur l’élément qui l’a ; %5 ferme le plateau. Chaque élément indique ses propres touches.</translation>
    </message>
    <message numerus="yes">
        <source>top left; keys %1</source>
        <translation>
            <numerusform>en haut à gauche ; touche %1</numerusform>
            <numerusform>en haut à gauche ; touches %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>top right; keys %1</source>
        <translation>
            <numerusform>en haut à droite ; touche %1</numerusform>
            <numerusform>en haut à droite ; touches %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom left; keys %1</source>
        <translation>
            <numerusform>en bas à gauche ; touche %1</numerusform>
            <numerusform>en bas à gauche ; touches %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom right; keys %1</source>
        <translation>
            <numerusform>en bas à droite ; touche %1</numerusform>
            <numerusform>en bas à droite ; touches %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>begins a new game; keys %1</source>
        <translation>
            <numerusform>commence une nouvelle partie ; touche %1</numerusform>
            <numerusform>commence une nouvelle partie ; touches %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>steps the level from 1 to 9; keys %1</source>
        <translation>
            <numerusform>fait passer le niveau de 1 à 9 ; touche %1</numerusform>
            <numerusform>fait passer le niveau de 1 à 9 ; touches %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the level</source>
        <translation>le niveau</translation>
    </message>
    <message numerus="yes">
        <source>closes the board; keys %1</source>
        <translation>
            <numerusform>ferme le plateau ; touche %1</numerusform>
            <numerusform>ferme le plateau ; touches %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>writes a mail to this address; keys %1</source>
        <translation>
            <numerusform>écrit un courriel à cette adresse ; touche %1</numerusform>
            <numerusform>écrit un courriel à cette adresse ; touches %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderne</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Tavix menu</source>
        <translation>Menu de Tavix</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Soundfont…</source>
        <translation>SoundFont…</translation>
    </message>
    <message>
        <source>MIDI port</source>
        <translation>Port MIDI</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>About Tavix</source>
        <translation>À propos de Tavix</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>Synthétiseur intégré</translation>
    </message>
    <message>
        <source>No other ports: %1</source>
        <translation>Aucun autre port : %1</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>Choose a soundfont</source>
        <translation>Choisir une SoundFont</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3);;All files (*)</source>
        <translation>SoundFonts (*.sf2 *.sf3);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The sound stays as it was</source>
        <translation>Le son reste tel qu’il était</translation>
    </message>
    <message>
        <source>That sound cannot play the board&apos;s notes.</source>
        <translation>Ce son ne peut pas jouer les notes du plateau.</translation>
    </message>
    <message>
        <source>The sound is not kept</source>
        <translation>Le son n’est pas gardé</translation>
    </message>
    <message>
        <source>The board plays with it now, but it could not be kept for the next start.</source>
        <translation>Le plateau joue avec lui maintenant, mais il n’a pas pu être gardé pour le prochain lancement.</translation>
    </message>
    <message>
        <source>The theme is not kept</source>
        <translation>Le thème n’est pas gardé</translation>
    </message>
    <message>
        <source>The board shows the theme now, but it could not be kept for the next start.</source>
        <translation>Le plateau affiche ce thème maintenant, mais il n’a pas pu être gardé pour le prochain lancement.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>the ALSA sequencer port %1, with that device&apos;s own sounds.</source>
        <translation>le port %1 du séquenceur ALSA, avec les sons propres à cet appareil.</translation>
    </message>
    <message>
        <source>the built-in synthesizer (FluidSynth) with the soundfont %1. FluidSynth does not tell a soundfont&apos;s own name or licence; the package or the site it came from does.</source>
        <translation>le synthétiseur intégré (FluidSynth) avec la SoundFont %1. FluidSynth n’indique ni le nom ni la licence d’une SoundFont ; le paquet ou le site d’où elle vient le fait.</translation>
    </message>
    <message>
        <source>This one is FluidR3 GM (Debian&apos;s fluid-soundfont-gm), under the MIT licence.</source>
        <translation>Celle-ci est FluidR3 GM (fluid-soundfont-gm de Debian), sous licence MIT.</translation>
    </message>
    <message>
        <source>How to play Tavix</source>
        <translation>Comment jouer à Tavix</translation>
    </message>
    <message>
        <source>&lt;p&gt;Press &lt;b&gt;Start&lt;/b&gt; (the green jewel in the middle, or %1) to begin. The board lights a pad and plays its note: repeat it by pressing that pad with the left mouse button or its key.&lt;/p&gt;&lt;p&gt;Every round the board plays the whole sequence again, longer by as many notes as the level says; repeat it all. &lt;b&gt;Level&lt;/b&gt; (the blue jewel, or %2) sets how many: 1 to 9. &lt;b&gt;Power&lt;/b&gt; (the red jewel, or %3) closes the board.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A win&lt;/b&gt;: repeat the eighth round. The pads light one by one to a quick rising tune that ends on the yellow pad.&lt;br&gt;&lt;b&gt;A loss&lt;/b&gt;: one wrong press. All four pads light together three times, each time with one low note.&lt;/p&gt;&lt;p&gt;Press and drag on the black parts of the board to move it; during a game such a press counts as an entry, so move it between games. A right click opens the board&apos;s menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Appuyez sur &lt;b&gt;Start&lt;/b&gt; (le joyau vert au milieu, ou %1) pour commencer. Le plateau allume un pavé et joue sa note : répétez-la en appuyant sur ce pavé avec le bouton gauche de la souris ou avec sa touche.&lt;/p&gt;&lt;p&gt;À chaque manche, le plateau rejoue toute la suite, plus longue d’autant de notes que le dit le niveau ; répétez-la en entier. &lt;b&gt;Level&lt;/b&gt; (le joyau bleu, ou %2) règle combien : de 1 à 9. &lt;b&gt;Power&lt;/b&gt; (le joyau rouge, ou %3) ferme le plateau.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Une victoire&lt;/b&gt; : répétez la huitième manche. Les pavés s’allument un à un sur un air rapide et montant qui finit sur le pavé jaune.&lt;br&gt;&lt;b&gt;Une défaite&lt;/b&gt; : une seule erreur. Les quatre pavés s’allument ensemble trois fois, chaque fois avec une note grave.&lt;/p&gt;&lt;p&gt;Appuyez et faites glisser sur les parties noires du plateau pour le déplacer ; pendant une partie, un tel appui compte comme une entrée : déplacez-le donc entre deux parties. Un clic droit ouvre le menu du plateau.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Played
since the start</source>
        <translation>Jouées
depuis le lancement</translation>
    </message>
    <message>
        <source>Won
since the start</source>
        <translation>Gagnées
depuis le lancement</translation>
    </message>
    <message>
        <source>Longest round
since the start</source>
        <translation>Manche la plus longue
depuis le lancement</translation>
    </message>
    <message>
        <source>Played
all time</source>
        <translation>Jouées
depuis toujours</translation>
    </message>
    <message>
        <source>Won
all time</source>
        <translation>Gagnées
depuis toujours</translation>
    </message>
    <message>
        <source>Longest round
all time</source>
        <translation>Manche la plus longue
depuis toujours</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Games per level, since the board started and over all time</source>
        <translation>Parties par niveau, depuis le lancement du plateau et depuis toujours</translation>
    </message>
    <message>
        <source>Games per level since the board started and over all time. The longest round is the most notes you repeated in one round.</source>
        <translation>Parties par niveau depuis le lancement du plateau et depuis toujours. La manche la plus longue est le plus de notes que vous avez répétées en une manche.</translation>
    </message>
    <message>
        <source>All time is not kept: %1.</source>
        <translation>Le total de toujours n’est pas gardé : %1.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Remettre à zéro</translation>
    </message>
    <message>
        <source>Forgets every game, since the start and over all time</source>
        <translation>Oublie toutes les parties, depuis le lancement et depuis toujours</translation>
    </message>
    <message>
        <source>About Tavix</source>
        <translation>À propos de Tavix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Tavix %1&lt;/h2&gt;&lt;p&gt;A memory game: repeat the notes the board plays, a longer sequence every round.&lt;/p&gt;&lt;p&gt;Copyright © %2 The Tavix developers.&lt;br&gt;Tavix is free software under the &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License, version 3 or later&lt;/a&gt;; it comes with no warranty.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sound:&lt;/b&gt; %3&lt;/p&gt;&lt;p&gt;&lt;b&gt;Fonts:&lt;/b&gt; the classic board&apos;s captions are set in Comic Neue, the modern and high-contrast boards&apos; in Inter, both under the SIL Open Font License 1.1, from the system&apos;s fonts (here: %4 and %5).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%6&quot;&gt;Home page&lt;/a&gt; · &lt;a href=&quot;%7&quot;&gt;Report a bug&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tavix %1&lt;/h2&gt;&lt;p&gt;Un jeu de mémoire : répétez les notes que joue le plateau, une suite plus longue à chaque manche.&lt;/p&gt;&lt;p&gt;Copyright © %2 The Tavix developers.&lt;br&gt;Tavix est un logiciel libre sous la &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;licence publique générale GNU, version 3 ou ultérieure&lt;/a&gt; ; il est fourni sans aucune garantie.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Son :&lt;/b&gt; %3&lt;/p&gt;&lt;p&gt;&lt;b&gt;Polices :&lt;/b&gt; les inscriptions du plateau classique sont en Comic Neue, celles des plateaux moderne et contrasté en Inter, toutes deux sous la SIL Open Font License 1.1, prises parmi les polices du système (ici : %4 et %5).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%6&quot;&gt;Site web&lt;/a&gt; · &lt;a href=&quot;%7&quot;&gt;Signaler un bogue&lt;/a&gt;&lt;/p&gt;</translation>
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
        <translation>Dans %1, remplacez le réglage soundfont par une SoundFont General MIDI complète (SF2 ou SF3) avec un piano en banque 0, programme 0, ou supprimez-le pour jouer avec la SoundFont du système.</translation>
    </message>
    <message>
        <source>Start Tavix with a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0, or without --soundfont to play with the system&apos;s soundfont.</source>
        <translation>Lancez Tavix avec une SoundFont General MIDI complète (SF2 ou SF3) avec un piano en banque 0, programme 0, ou sans --soundfont pour jouer avec la SoundFont du système.</translation>
    </message>
    <message>
        <source>Install the General MIDI soundfont (Debian package fluid-soundfont-gm), or name a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0 in the soundfont setting of the group [sound] in %1.</source>
        <translation>Installez la SoundFont General MIDI (paquet Debian fluid-soundfont-gm), ou indiquez une SoundFont General MIDI complète (SF2 ou SF3) avec un piano en banque 0, programme 0 dans le réglage soundfont du groupe [sound] de %1.</translation>
    </message>
    <message>
        <source>Tavix: soundfont</source>
        <translation>Tavix : SoundFont</translation>
    </message>
    <message>
        <source>Tavix cannot start: its soundfont cannot be played.</source>
        <translation>Tavix ne peut pas démarrer : sa SoundFont ne peut pas être jouée.</translation>
    </message>
    <message>
        <source>Tavix: MIDI port</source>
        <translation>Tavix : port MIDI</translation>
    </message>
    <message>
        <source>Tavix cannot start: the MIDI port cannot be used.</source>
        <translation>Tavix ne peut pas démarrer : le port MIDI est inutilisable.</translation>
    </message>
    <message>
        <source>Check that the synthesizer or device is connected and running; tavix --list-midi-ports in a terminal lists the ports that take notes. Started without --midi-port, Tavix plays on its built-in synthesizer.</source>
        <translation>Vérifiez que le synthétiseur ou l’appareil est branché et en marche ; tavix --list-midi-ports dans un terminal liste les ports qui acceptent des notes. Lancé sans --midi-port, Tavix joue sur son synthétiseur intégré.</translation>
    </message>
    <message>
        <source>Tavix: no MIDI sequencer</source>
        <translation>Tavix : pas de séquenceur MIDI</translation>
    </message>
    <message>
        <source>Tavix cannot start: the MIDI port needs the ALSA sequencer, which is missing.</source>
        <translation>Tavix ne peut pas démarrer : le port MIDI a besoin du séquenceur ALSA, qui est absent.</translation>
    </message>
    <message>
        <source>Load it with: sudo modprobe snd-seq. Started without --midi-port, Tavix plays on its built-in synthesizer.</source>
        <translation>Chargez-le avec : sudo modprobe snd-seq. Lancé sans --midi-port, Tavix joue sur son synthétiseur intégré.</translation>
    </message>
    <message>
        <source>Tavix: no sound</source>
        <translation>Tavix : pas de son</translation>
    </message>
    <message>
        <source>Tavix cannot start: no sound output could be opened.</source>
        <translation>Tavix ne peut pas démarrer : aucune sortie son n’a pu être ouverte.</translation>
    </message>
    <message>
        <source>Check that a sound server (PipeWire or PulseAudio) is running, or that a sound card is connected.</source>
        <translation>Vérifiez qu’un serveur de son (PipeWire ou PulseAudio) fonctionne, ou qu’une carte son est branchée.</translation>
    </message>
    <message>
        <source>Tavix: theme</source>
        <translation>Tavix : thème</translation>
    </message>
    <message>
        <source>Tavix cannot start: it has no such theme.</source>
        <translation>Tavix ne peut pas démarrer : ce thème n’existe pas.</translation>
    </message>
    <message>
        <source>Choose one of its themes (%1) with --theme, or in the setting theme of the group [board] in %2, or remove that setting to play with the classic board.</source>
        <translation>Choisissez l’un de ses thèmes (%1) avec --theme, ou dans le réglage theme du groupe [board] de %2, ou supprimez ce réglage pour jouer avec le plateau classique.</translation>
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
        <translation>pavé num. 7</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>keypad 9</source>
        <translation>pavé num. 9</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>keypad 1</source>
        <translation>pavé num. 1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>keypad 3</source>
        <translation>pavé num. 3</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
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
        <translation>Maj+Tab</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>keypad Enter</source>
        <translation>Entrée du pavé num.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Shift+F10</source>
        <translation>Maj+F10</translation>
    </message>
    <message>
        <source>the red pad, top left</source>
        <translation>le pavé rouge, en haut à gauche</translation>
    </message>
    <message>
        <source>the blue pad, top right</source>
        <translation>le pavé bleu, en haut à droite</translation>
    </message>
    <message>
        <source>the green pad, bottom left</source>
        <translation>le pavé vert, en bas à gauche</translation>
    </message>
    <message>
        <source>the yellow pad, bottom right</source>
        <translation>le pavé jaune, en bas à droite</translation>
    </message>
    <message>
        <source>Start: a new game</source>
        <translation>Start : une nouvelle partie</translation>
    </message>
    <message>
        <source>Level: the next level, 1 to 9</source>
        <translation>Level : le niveau suivant, de 1 à 9</translation>
    </message>
    <message>
        <source>Power: close the board</source>
        <translation>Power : fermer le plateau</translation>
    </message>
    <message>
        <source>the address at the bottom: write a mail</source>
        <translation>l’adresse en bas : écrire un courriel</translation>
    </message>
    <message>
        <source>move the focus to the next control: the pads, Start, Level, Power, the address</source>
        <translation>déplacer le focus vers l’élément suivant : les pavés, Start, Level, Power, l’adresse</translation>
    </message>
    <message>
        <source>move the focus to the control before</source>
        <translation>déplacer le focus vers l’élément précédent</translation>
    </message>
    <message>
        <source>press the control that has the focus (Start while none has it)</source>
        <translation>appuyer sur l’élément qui a le focus (Start tant qu’aucun ne l’a)</translation>
    </message>
    <message>
        <source>open the board&apos;s menu</source>
        <translation>ouvrir le menu du plateau</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>close the menu or a dialog (never the board)</source>
        <translation>fermer le menu ou une boîte de dialogue (jamais le plateau)</translation>
    </message>
    <message>
        <source>Q, W, A and S stand for the keys in those places on a US keyboard, whatever the layout: A, Z, Q and S on a French one, the apostrophe, comma, A and O on Dvorak.</source>
        <translation>Q, W, A et S désignent les touches placées là sur un clavier américain, quelle que soit la disposition : A, Z, Q et S sur un clavier français, l’apostrophe, la virgule, A et O en Dvorak.</translation>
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
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>play the notes with this General MIDI soundfont (SF2 or SF3)</source>
        <translation>jouer les notes avec cette SoundFont General MIDI (SF2 ou SF3)</translation>
    </message>
    <message>
        <source>send the notes to this ALSA sequencer port, not the built-in synthesizer</source>
        <translation>envoyer les notes à ce port du séquenceur ALSA plutôt qu’au synthétiseur intégré</translation>
    </message>
    <message>
        <source>list the ALSA sequencer ports that take notes and exit</source>
        <translation>lister les ports du séquenceur ALSA qui acceptent des notes et quitter</translation>
    </message>
    <message>
        <source>draw the board in this theme: classic (the default), modern or high-contrast</source>
        <translation>dessiner le plateau dans ce thème : classic (par défaut), modern ou high-contrast</translation>
    </message>
    <message>
        <source>list the board&apos;s themes and exit</source>
        <translation>lister les thèmes du plateau et quitter</translation>
    </message>
    <message>
        <source>the soundfont when --soundfont is not given</source>
        <translation>la SoundFont quand --soundfont n’est pas donné</translation>
    </message>
    <message>
        <source>the board&apos;s theme when --theme is not given</source>
        <translation>le thème du plateau quand --theme n’est pas donné</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>l’option « %1 » ne prend pas de valeur</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value (%2)</source>
        <translation>l’option « %1 » demande une valeur (%2)</translation>
    </message>
    <message>
        <source>--soundfont and --midi-port exclude each other: a port plays with its own sounds</source>
        <translation>--soundfont et --midi-port s’excluent : un port joue avec ses propres sons</translation>
    </message>
    <message>
        <source>Usage: tavix [OPTION]...</source>
        <translation>Utilisation : tavix [OPTION]...</translation>
    </message>
    <message>
        <source>A memory game of four lit pads: the board plays a sequence of notes that grows every round; repeat it with the mouse or the keys.</source>
        <translation>Un jeu de mémoire à quatre pavés lumineux : le plateau joue une suite de notes qui s’allonge à chaque manche ; répétez-la à la souris ou au clavier.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>Report bugs at &lt;%1&gt;.</source>
        <translation>Signalez les bogues sur &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>cannot write to the standard output</source>
        <translation>impossible d’écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>Settings in $XDG_CONFIG_HOME/tavix/tavix.conf</source>
        <translation>Réglages dans $XDG_CONFIG_HOME/tavix/tavix.conf</translation>
    </message>
    <message>
        <source>When XDG_CONFIG_HOME is not set, the settings are in ~/.config/tavix/tavix.conf.</source>
        <translation>Quand XDG_CONFIG_HOME n’est pas défini, les réglages sont dans ~/.config/tavix/tavix.conf.</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>option non reconnue « %1 »</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;%1&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licence GPLv3+ : GNU GPL version 3 ou ultérieure &lt;%1&gt;.
Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.
Il n’y a AUCUNE GARANTIE, dans les limites permises par la loi.</translation>
    </message>
    <message>
        <source>Try &apos;tavix --help&apos; for more information.</source>
        <translation>Essayez « tavix --help » pour plus d’informations.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>no session bus: this board stands alone</source>
        <translation>pas de bus de session : ce plateau reste seul</translation>
    </message>
    <message>
        <source>no session bus (%1): this board stands alone</source>
        <translation>pas de bus de session (%1) : ce plateau reste seul</translation>
    </message>
    <message>
        <source>the session bus refused the name %1 (%2): this board stands alone</source>
        <translation>le bus de session a refusé le nom %1 (%2) : ce plateau reste seul</translation>
    </message>
    <message>
        <source>%1 on the session bus did not answer as a running board does (%2): this board stands alone</source>
        <translation>%1 sur le bus de session n’a pas répondu comme un plateau en marche (%2) : ce plateau reste seul</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>ignoring the settings file %1: it cannot be read (%2)</source>
        <translation>fichier de réglages %1 ignoré : il ne peut pas être lu (%2)</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a folder</source>
        <translation>fichier de réglages %1 ignoré : c’est un dossier</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a named pipe</source>
        <translation>fichier de réglages %1 ignoré : c’est un tube nommé</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a socket</source>
        <translation>fichier de réglages %1 ignoré : c’est une socket</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a device</source>
        <translation>fichier de réglages %1 ignoré : c’est un périphérique</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is not a regular file</source>
        <translation>fichier de réglages %1 ignoré : ce n’est pas un fichier ordinaire</translation>
    </message>
    <message numerus="yes">
        <source>ignoring the settings file %1: it is larger than %n bytes</source>
        <translation>
            <numerusform>fichier de réglages %1 ignoré : il dépasse %n octet</numerusform>
            <numerusform>fichier de réglages %1 ignoré : il dépasse %n octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ignoring the settings file %1: it is larger than %n KiB</source>
        <translation>
            <numerusform>fichier de réglages %1 ignoré : il dépasse %n Kio</numerusform>
            <numerusform>fichier de réglages %1 ignoré : il dépasse %n Kio</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundChoice</name>
    <message>
        <source>no General MIDI soundfont found (looked in %1)</source>
        <translation>aucune SoundFont General MIDI trouvée (cherchée dans %1)</translation>
    </message>
    <message>
        <source>there is no soundfont file %1</source>
        <translation>il n’y a pas de fichier SoundFont %1</translation>
    </message>
    <message>
        <source>%1 is a folder, not a soundfont</source>
        <translation>%1 est un dossier, pas une SoundFont</translation>
    </message>
    <message>
        <source>cannot read the soundfont %1</source>
        <translation>impossible de lire la SoundFont %1</translation>
    </message>
    <message>
        <source>%1 is not a soundfont (no SF2 or SF3 header)</source>
        <translation>%1 n’est pas une SoundFont (pas d’en-tête SF2 ou SF3)</translation>
    </message>
    <message>
        <source>the soundfont %1 is damaged (its INFO list is longer than any soundfont&apos;s)</source>
        <translation>la SoundFont %1 est endommagée (sa liste INFO est plus longue que celle de toute SoundFont)</translation>
    </message>
    <message>
        <source>no usable General MIDI soundfont: cannot load %1 (FluidSynth refused it)</source>
        <translation>aucune SoundFont General MIDI utilisable : impossible de charger %1 (FluidSynth l’a refusée)</translation>
    </message>
    <message>
        <source>no usable General MIDI soundfont: cannot load %1 (%2)</source>
        <translation>aucune SoundFont General MIDI utilisable : impossible de charger %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not a General MIDI soundfont (it has no Acoustic Grand Piano, bank 0 program 0)</source>
        <translation>%1 n’est pas une SoundFont General MIDI (elle n’a pas d’Acoustic Grand Piano en banque 0, programme 0)</translation>
    </message>
    <message>
        <source>PipeWire did not answer: cannot set up the PipeWire client</source>
        <translation>PipeWire n’a pas répondu : impossible de créer le client PipeWire</translation>
    </message>
    <message>
        <source>PipeWire did not answer: %1</source>
        <translation>PipeWire n’a pas répondu : %1</translation>
    </message>
    <message>
        <source>the sound server (PulseAudio or PipeWire) did not answer: cannot set up the PulseAudio client</source>
        <translation>le serveur de son (PulseAudio ou PipeWire) n’a pas répondu : impossible de créer le client PulseAudio</translation>
    </message>
    <message>
        <source>the sound server (PulseAudio or PipeWire) did not answer: %1</source>
        <translation>le serveur de son (PulseAudio ou PipeWire) n’a pas répondu : %1</translation>
    </message>
    <message>
        <source>the sound card (ALSA) did not open: cannot set up the ALSA output</source>
        <translation>la carte son (ALSA) ne s’est pas ouverte : impossible de créer la sortie ALSA</translation>
    </message>
    <message>
        <source>the sound card (ALSA) did not open: cannot open the ALSA device %1: %2</source>
        <translation>la carte son (ALSA) ne s’est pas ouverte : impossible d’ouvrir le périphérique ALSA %1 : %2</translation>
    </message>
    <message>
        <source>this machine has no ALSA sequencer (/dev/snd/seq: %1)</source>
        <translation>cette machine n’a pas de séquenceur ALSA (/dev/snd/seq : %1)</translation>
    </message>
    <message>
        <source>cannot open the ALSA sequencer: %1</source>
        <translation>impossible d’ouvrir le séquenceur ALSA : %1</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer client %1 (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>il n’y a pas de client %1 du séquenceur ALSA (tavix --list-midi-ports liste les ports qui acceptent des notes)</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer client named &apos;%1&apos; (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>il n’y a pas de client du séquenceur ALSA nommé « %1 » (tavix --list-midi-ports liste les ports qui acceptent des notes)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could be any of the ALSA sequencer clients %2</source>
        <translation>« %1 » pourrait être n’importe lequel des clients du séquenceur ALSA %2</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer port %1 (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>il n’y a pas de port %1 du séquenceur ALSA (tavix --list-midi-ports liste les ports qui acceptent des notes)</translation>
    </message>
    <message>
        <source>the ALSA sequencer client %1 has no port that takes notes (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>le client %1 du séquenceur ALSA n’a aucun port qui accepte des notes (tavix --list-midi-ports liste les ports qui acceptent des notes)</translation>
    </message>
    <message>
        <source>the ALSA sequencer port %1 (%2: %3) takes no notes (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>le port %1 du séquenceur ALSA (%2 : %3) n’accepte pas de notes (tavix --list-midi-ports liste les ports qui acceptent des notes)</translation>
    </message>
    <message>
        <source>cannot create an ALSA sequencer port: %1</source>
        <translation>impossible de créer un port du séquenceur ALSA : %1</translation>
    </message>
    <message>
        <source>cannot connect to the ALSA sequencer port %1 (%2): %3</source>
        <translation>impossible de se connecter au port %1 du séquenceur ALSA (%2) : %3</translation>
    </message>
    <message>
        <source>no MIDI output is configured</source>
        <translation>aucune sortie MIDI n’est configurée</translation>
    </message>
    <message>
        <source>no MIDI output is open</source>
        <translation>aucune sortie MIDI n’est ouverte</translation>
    </message>
    <message>
        <source>the MIDI output did not open</source>
        <translation>la sortie MIDI ne s’est pas ouverte</translation>
    </message>
    <message>
        <source>cannot create the synthesizer</source>
        <translation>impossible de créer le synthétiseur</translation>
    </message>
    <message>
        <source>cannot create the synthesizer: %1</source>
        <translation>impossible de créer le synthétiseur : %1</translation>
    </message>
    <message>
        <source>%1; chosen by the setting soundfont in %2</source>
        <translation>%1 ; choisie par le réglage soundfont de %2</translation>
    </message>
</context>
<context>
    <name>Themes</name>
    <message>
        <source>there is no theme &apos;%1&apos;, chosen by the setting theme in %2 (tavix --list-themes lists them)</source>
        <translation>il n’y a pas de thème « %1 », choisi par le réglage theme de %2 (tavix --list-themes les liste)</translation>
    </message>
    <message>
        <source>there is no theme &apos;%1&apos; (tavix --list-themes lists them)</source>
        <translation>il n’y a pas de thème « %1 » (tavix --list-themes les liste)</translation>
    </message>
    <message>
        <source>chrome frame, chequered pads and jewel buttons (the default)</source>
        <translation>cadre chromé, pavés en damier et boutons-joyaux (par défaut)</translation>
    </message>
    <message>
        <source>flat dark board with soft light: the lit pad glows</source>
        <translation>plateau sombre et plat à la lumière douce : le pavé allumé rayonne</translation>
    </message>
    <message>
        <source>black and white frame; each pad its own lightness and pattern</source>
        <translation>cadre noir et blanc ; chaque pavé a sa propre clarté et son motif</translation>
    </message>
</context>
</TS>
