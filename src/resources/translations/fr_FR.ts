<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Core</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliothèques</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Graphismes</translation>
    </message>
    <message>
        <source>Licensed under</source>
        <translation>Sous licence</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Traductions</translation>
    </message>
    <message>
        <source>&lt;p&gt;This program is free software, released under the terms of the &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;GNU General Public License version 3&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ce programme est un logiciel libre, publié selon les termes de la &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;licence publique générale GNU version 3&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The source code is available at &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</source>
        <translation>&lt;p&gt;Le code source est disponible sur &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please send any suggestions and bug reports &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;here&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>Merci d&apos;envoyer vos suggestions et rapports de bogues &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;ici&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>Ce logiciel a été conçu avec&#xa0;:</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Header</comment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>version {APP_VERSION}</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>Passer en mode vidéo unique</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>Quitter le mode vidéo unique</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>Vidéo précédente</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>Vidéo suivante</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>Lire le fichier précédent</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>Lire le fichier suivant</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Code temporel</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>+5s</source>
        <translation>+5&#xa0;s</translation>
    </message>
    <message>
        <source>+15s</source>
        <translation>+15&#xa0;s</translation>
    </message>
    <message>
        <source>+30s</source>
        <translation>+30&#xa0;s</translation>
    </message>
    <message>
        <source>-5s</source>
        <translation>-5&#xa0;s</translation>
    </message>
    <message>
        <source>-15s</source>
        <translation>-15&#xa0;s</translation>
    </message>
    <message>
        <source>-30s</source>
        <translation>-30&#xa0;s</translation>
    </message>
    <message>
        <source>Random Loop</source>
        <translation>Boucle aléatoire</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>Définir le début de la boucle</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>Définir la fin de la boucle</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>Réinitialiser la boucle</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>Répéter le fichier</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>Répéter le dossier</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>Répéter le dossier (aléatoire)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Plus rapide</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>Crop Left +</source>
        <translation>Rogner à gauche +</translation>
    </message>
    <message>
        <source>Crop Left -</source>
        <translation>Rogner à gauche -</translation>
    </message>
    <message>
        <source>Crop Top +</source>
        <translation>Rogner en haut +</translation>
    </message>
    <message>
        <source>Crop Top -</source>
        <translation>Rogner en haut -</translation>
    </message>
    <message>
        <source>Crop Right +</source>
        <translation>Rogner à droite +</translation>
    </message>
    <message>
        <source>Crop Right -</source>
        <translation>Rogner à droite -</translation>
    </message>
    <message>
        <source>Crop Bottom +</source>
        <translation>Rogner en bas +</translation>
    </message>
    <message>
        <source>Crop Bottom -</source>
        <translation>Rogner en bas -</translation>
    </message>
    <message>
        <source>Crop Reset</source>
        <translation>Réinitialiser le rognage</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>Remplir la cellule</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>Étirer l&apos;image</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Rotation 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Rotation 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Rotation 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transposer</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Anti-transposer</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Aucune transformation</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>Synchroniser par pourcentage</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>Synchroniser par code temporel</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>Qualité du flux</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>Piste vidéo</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Rechargement auto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Lecture / Pause</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>Ajouter des URL</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>Listes de lecture récentes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Enregistrer un instantané</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Supprimer un instantané</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Charger un instantané</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mélanger</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>Mélanger au chargement</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Lignes d&apos;abord</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Colonnes d&apos;abord</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>Ajuster les cellules</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>Taille&#xa0;: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>Désactiver la pause au clic</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>Désactiver le déplacement avec la molette</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Ouvrir une liste de lecture</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Enregistrer la liste de lecture</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>Fermer la liste de lecture</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Rognage</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[TOUTES]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>Synchro de position</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>Synchroniser les autres</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>Paramètres de la liste de lecture</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Instantanés</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Mode audio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>Désactiver la vidéo</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>Désactiver l&apos;audio</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Effacer la liste</translation>
    </message>
    <message>
        <source>Go to Live</source>
        <translation>Aller au direct</translation>
    </message>
    <message>
        <source>Make Featured</source>
        <translation>Mettre en vedette</translation>
    </message>
    <message>
        <source>Sync Lock</source>
        <translation>Verrouiller la synchro</translation>
    </message>
    <message>
        <source>Set Offset Here</source>
        <translation>Définir le décalage ici</translation>
    </message>
    <message>
        <source>Set Offset…</source>
        <translation>Définir le décalage…</translation>
    </message>
    <message>
        <source>Featured Layout</source>
        <translation>Disposition vedette</translation>
    </message>
    <message>
        <source>Solo Audio</source>
        <translation>Son solo</translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>Stéréo inversée</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>Dolby Surround</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Casque</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
</context>
<context>
    <name>Audio Volume</name>
    <message>
        <source>Increase Volume</source>
        <translation>Augmenter le volume</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>Diminuer le volume</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Rétablir le son</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>All</source>
        <comment>File formats</comment>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>Fichiers multimédias</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>File formats</comment>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>Schémas d&apos;URL pris en charge&#xa0;: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>Sites pris en charge&#xa0;: {SERVICES}</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>Ajouter des URL</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>Saisir le code temporel</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>Ouvrir une liste de lecture</translation>
    </message>
    <message>
        <source>Tesselo Playlists</source>
        <comment>File format</comment>
        <translation>Listes de lecture Tesselo</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Liste de lecture</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>Voulez-vous enregistrer la liste de lecture&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>Voulez-vous remplacer {FILE_NAME}&#xa0;?</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Liste de lecture</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>Renommer la vidéo</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>Enregistrer la liste de lecture</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>Délai de rechargement automatique</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Rows:</source>
        <translation>Lignes&#xa0;:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>Taille de la grille</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Set Offset</source>
        <comment>Header</comment>
        <translation>Définir le décalage</translation>
    </message>
    <message>
        <source>Offset (ms):</source>
        <translation>Décalage (ms) :</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>&lt;p&gt;VLC player is required!&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le lecteur VLC est requis&#xa0;!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Consultez le &lt;a href=&quot;{VLC_URL}&quot;&gt;site officiel de VLC&lt;/a&gt; pour savoir comment l&apos;installer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>Aucune URL valide trouvée&#xa0;!</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>Aucun fichier ni URL valide trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>Aucun fichier ni URL pris en charge&#xa0;!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Fichier introuvable&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot read the playlist!</source>
        <translation>Impossible de lire la liste de lecture&#xa0;!</translation>
    </message>
    <message>
        <source>The playlist is too large to open!</source>
        <translation>La liste de lecture est trop volumineuse pour être ouverte&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>Format de liste de lecture non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>Liste de lecture vide ou non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot save the playlist!</source>
        <translation>Impossible d&apos;enregistrer la liste de lecture&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot save the settings!</source>
        <translation>Impossible d&apos;enregistrer les paramètres&#xa0;!</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>Le fichier journal n&apos;existe pas&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critique</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Exception non gérée</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Le programme s&apos;est arrêté à cause d&apos;une exception non gérée&#xa0;!&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pensez à envoyer un rapport de bogue au &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;suivi des bogues&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>Grid Size</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message numerus="yes">
        <source>The system allows this program no more open files: %n video(s) were not added.</source>
        <translation>
            <numerusform>Le système n&apos;autorise pas ce programme à ouvrir davantage de fichiers&#xa0;: %n vidéo n&apos;a pas été ajoutée.</numerusform>
            <numerusform>Le système n&apos;autorise pas ce programme à ouvrir davantage de fichiers&#xa0;: %n vidéos n&apos;ont pas été ajoutées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %1 videos can be open at once (Settings, Player): %n video(s) were not added.</source>
        <translation>
            <numerusform>%1 vidéos au maximum peuvent être ouvertes à la fois (Paramètres, Lecteur)&#xa0;: %n vidéo n&apos;a pas été ajoutée.</numerusform>
            <numerusform>%1 vidéos au maximum peuvent être ouvertes à la fois (Paramètres, Lecteur)&#xa0;: %n vidéos n&apos;ont pas été ajoutées.</numerusform>
        </translation>
    </message>
    <message>
        <source>No more videos can be added now: the system refused (%1).</source>
        <translation>Impossible d&apos;ajouter d&apos;autres vidéos pour l&apos;instant&#xa0;: le système a refusé (%1).</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>Glissez-déposez des fichiers multimédias ou des URL ici</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Rows First</source>
        <translation>Lignes d&apos;abord</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Colonnes d&apos;abord</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Rotation 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Rotation 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Rotation 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transposer</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Anti-transposer</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Aucune transformation</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>Fichier unique</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>Dossier (aléatoire)</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Hardware SP</source>
        <translation>Matériel (SP)</translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation>Factice</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Code temporel</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Liste de lecture</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Journalisation</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>Mettre en pause les vidéos en arrière-plan en mode vidéo unique</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>Mettre en pause les vidéos quand la fenêtre est réduite</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>Désactiver l&apos;économiseur d&apos;écran pendant la lecture</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>N&apos;autoriser qu&apos;une seule instance</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Remember the window&apos;s size and place between starts</source>
        <translation>Mémoriser la taille et la position de la fenêtre entre les lancements</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>Afficher la bordure de la surimpression sur la vidéo active</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>Activer la liste des récents, taille maximale</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>Masquer la surimpression après un délai</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>Masquer le pointeur après un délai</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>Enregistrer la position et la taille de la fenêtre</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>Enregistrer la position de lecture des vidéos</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>Enregistrer l&apos;état lecture / pause des vidéos</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>Avertir des modifications non enregistrées</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>Désactiver la pause par clic gauche</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>Désactiver le déplacement avec la molette</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>Ajuster les cellules de la grille</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>Mélanger au chargement</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>Démarrer à une position aléatoire</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>Limiter la taille du fichier journal</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>Surimpression opaque (corrige l&apos;écran noir)</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>Simuler l&apos;invisibilité de la surimpression (corrige la surimpression au-dessus des autres fenêtres)</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Type de motif</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>Résolveur</translation>
    </message>
    <message>
        <source>Not a valid regular expression: %1</source>
        <translation>Expression régulière non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Ouvrir le fichier journal</translation>
    </message>
    <message>
        <source>The resolver pattern &quot;%1&quot; is not a valid regular expression: %2</source>
        <translation>Le motif de résolveur «&#xa0;%1&#xa0;» n&apos;est pas une expression régulière valide&#xa0;: %2</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>(éléments)</translation>
    </message>
    <message>
        <source>Most videos open at once</source>
        <translation>Nombre maximal de vidéos ouvertes</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(vidéos)</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>Délais d&apos;attente</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>Délai d&apos;initialisation des vidéos</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>Mode de synchro de position</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>Mode de grille</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Taille de la grille</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>Mode de proportions</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>Mode de répétition</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Mode audio</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>Vidéos en streaming</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>Qualité du flux</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>Délai de rechargement auto</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>Résolveur d&apos;URL prioritaire</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>Motifs de priorité des résolveurs</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>Syntaxe des caractères génériques</translation>
    </message>
    <message>
        <source>The asterisk</source>
        <translation>L&apos;astérisque</translation>
    </message>
    <message>
        <source>* matches zero or more characters.</source>
        <translation>* correspond à zéro caractère ou plus.</translation>
    </message>
    <message>
        <source>The question mark</source>
        <translation>Le point d&apos;interrogation</translation>
    </message>
    <message>
        <source>? matches exactly one character.</source>
        <translation>? correspond à exactement un caractère.</translation>
    </message>
    <message>
        <source>For Host Wildcard only:</source>
        <translation>Pour «&#xa0;Générique d&apos;hôte&#xa0;» uniquement&#xa0;:</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>Taille du fichier journal</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>Fichiers journaux à conserver</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>Niveaux de journalisation</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Niveau de journalisation</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>Niveau de journalisation (VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>Décodeur vidéo</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>Vidéos par processus</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>Options VLC</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>référence</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Expérimental</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Maximale</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Minimale</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>Maximale (audio seul)</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>Minimale (audio seul)</translation>
    </message>
    <message>
        <source>If you have a handful of free time and a desire to support this project, please &lt;a href=&quot;{URL}&quot;&gt;help with the translation&lt;/a&gt;. No coding skills or special software is required!</source>
        <translation>Si vous avez un peu de temps libre et l&apos;envie de soutenir ce projet, &lt;a href=&quot;{URL}&quot;&gt;aidez-nous à le traduire&lt;/a&gt;. Aucune compétence en programmation ni logiciel particulier n&apos;est requis&#xa0;!</translation>
    </message>
    <message>
        <source>Use {RESOLVER} for HLS streams when possible</source>
        <translation>Utiliser {RESOLVER} pour les flux HLS si possible</translation>
    </message>
    <message>
        <source>{PATTERN} will match both {DOMAIN} and {SUBDOMAIN}</source>
        <translation>{PATTERN} correspond à la fois à {DOMAIN} et à {SUBDOMAIN}</translation>
    </message>
    <message>
        <source>{PATTERN} will match subdomains &lt;b&gt;only&lt;/b&gt;</source>
        <translation>{PATTERN} correspond &lt;b&gt;uniquement&lt;/b&gt; aux sous-domaines</translation>
    </message>
    <message>
        <source>Start live streams at the live edge</source>
        <translation>Lancer les directs au moment présent</translation>
    </message>
    <message>
        <source>Choose the stream quality by the cell&apos;s size</source>
        <translation>Choisir la qualité du flux selon la taille de la cellule</translation>
    </message>
    <message>
        <source>Sync lock: hold the other videos while one buffers (else leave it out)</source>
        <translation>Synchro verrouillée : mettre les autres vidéos en pause pendant qu&apos;une vidéo se met en mémoire tampon (sinon, la laisser de côté)</translation>
    </message>
    <message>
        <source>Stop decoding the pictures of videos out of sight (sound plays on)</source>
        <translation>Ne plus décoder les images des vidéos hors de vue (le son continue)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>Générique d&apos;hôte</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>Générique d&apos;URL</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>Regex d&apos;URL</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>Processus du lecteur arrêté inopinément</translation>
    </message>
    <message>
        <source>Could not start a player process</source>
        <translation>Impossible de démarrer un processus du lecteur</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>Échec de résolution de l&apos;URL</translation>
    </message>
    <message>
        <source>Stream is offline</source>
        <translation>Flux hors ligne</translation>
    </message>
    <message>
        <source>Not a media file</source>
        <translation>Pas un fichier multimédia</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Fichier endommagé</translation>
    </message>
    <message>
        <source>Unknown or unsupported format</source>
        <translation>Format inconnu ou non pris en charge</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>File not readable</source>
        <translation>Fichier illisible</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Fichier vide</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Hôte introuvable</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>Échec du chargement du média</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>Délai de mise en mémoire tampon dépassé</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>Délai dépassé pour extraire la piste</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>Délai dépassé pour l&apos;état initial</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>Échec de l&apos;initialisation en pause</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>Vidéo arrêtée avant l&apos;initialisation</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>Direct terminé</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>Vidéo arrêtée inopinément</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>Erreur du lecteur</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>Délai d&apos;analyse du média dépassé</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>Échec de l&apos;analyse du média</translation>
    </message>
    <message>
        <source>The media&apos;s description is too large to pass on</source>
        <translation>La description du média est trop volumineuse pour être transmise</translation>
    </message>
    <message>
        <source>Video output failed</source>
        <translation>Échec de la sortie vidéo</translation>
    </message>
    <message>
        <source>Message too large for the channel</source>
        <translation>Message trop volumineux pour le canal</translation>
    </message>
</context>
<context>
    <name>Video Info</name>
    <message>
        <source>Speed: %L1</source>
        <translation>Vitesse&#xa0;: %L1</translation>
    </message>
    <message>
        <source>Zoom: %L1</source>
        <translation>Zoom&#xa0;: %L1</translation>
    </message>
    <message>
        <source>Crop: L%1 T%2 R%3 B%4</source>
        <translation>Rognage&#xa0;: G%1 H%2 D%3 B%4</translation>
    </message>
    <message>
        <source>Behind the live edge</source>
        <translation>Retard sur le direct</translation>
    </message>
    <message>
        <source>Offset {OFFSET} s</source>
        <translation>Décalage {OFFSET} s</translation>
    </message>
    <message>
        <source>Offset in the sync lock</source>
        <translation>Décalage dans la synchro verrouillée</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Playing URL directly</source>
        <translation>Lecture directe de l&apos;URL</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>Résolution de l&apos;URL via {RESOLVER_NAME}</translation>
    </message>
    <message>
        <source>Picking URL resolvers</source>
        <translation>Choix des résolveurs d&apos;URL</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>Analyse du média</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>Préparation de la sortie vidéo</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Mise en mémoire tampon</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialisation</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>The data folder {path} cannot be written: settings and the log will not be kept.</source>
        <translation>Impossible d&apos;écrire dans le dossier de données {path}&#xa0;: les paramètres et le journal ne seront pas conservés.</translation>
    </message>
    <message>
        <source>These files or URLs could not be opened:</source>
        <translation>Ces fichiers ou URL n&apos;ont pas pu être ouverts&#xa0;:</translation>
    </message>
    <message>
        <source>Parts of the playlist {path} could not be opened:</source>
        <translation>Certaines parties de la liste de lecture {path} n&apos;ont pas pu être ouvertes&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot save snapshot unless all videos are initialized</source>
        <translation>Impossible d&apos;enregistrer un instantané tant que toutes les vidéos ne sont pas initialisées</translation>
    </message>
    <message>
        <source>Cannot load snapshot unless all videos are initialized</source>
        <translation>Impossible de charger un instantané tant que toutes les vidéos ne sont pas initialisées</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read: the default settings are used and changes will not be kept.</source>
        <translation>Impossible de lire le fichier de paramètres {path}&#xa0;: les paramètres par défaut sont utilisés et les modifications ne seront pas conservées.</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give, and saving settings will rewrite it.</source>
        <translation>Le fichier de paramètres {path} n&apos;a pas pu être lu entièrement&#xa0;: les paramètres par défaut sont utilisés pour ce qui n&apos;a pas pu être lu, et l&apos;enregistrement des paramètres le réécrira.</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give. The file as it was is kept in {copy}.</source>
        <translation>Le fichier de paramètres {path} n&apos;a pas pu être lu entièrement&#xa0;: les paramètres par défaut sont utilisés pour ce qui n&apos;a pas pu être lu. Le fichier d&apos;origine est conservé dans {copy}.</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>Impossible de désactiver à la fois la piste vidéo et la piste audio</translation>
    </message>
    <message>
        <source>This desktop cannot show videos of the driver {DRIVER} in the window: they play with the driver {SOFTWARE}.</source>
        <translation>Ce bureau ne peut pas afficher dans la fenêtre les vidéos du pilote {DRIVER}&#xa0;: elles sont lues avec le pilote {SOFTWARE}.</translation>
    </message>
</context>
</TS>
