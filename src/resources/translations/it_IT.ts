<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Core</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Librerie</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafica</translation>
    </message>
    <message>
        <source>Licensed under</source>
        <translation>Con licenza</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Traduzioni</translation>
    </message>
    <message>
        <source>&lt;p&gt;This program is free software, released under the terms of the &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;GNU General Public License version 3&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Questo programma è software libero, distribuito secondo i termini della &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;GNU General Public License versione 3&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The source code is available at &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</source>
        <translation>&lt;p&gt;Il codice sorgente è disponibile su &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please send any suggestions and bug reports &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;here&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>Invia eventuali suggerimenti e segnalazioni di bug &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;qui&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>Questo software è stato realizzato con:</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Header</comment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>versione {APP_VERSION}</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>Attiva modalità singola</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>Esci dalla modalità singola</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>Video precedente</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>Video successivo</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>Riproduci file precedente</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>Riproduci file successivo</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Timecode</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Fotogramma successivo</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Fotogramma precedente</translation>
    </message>
    <message>
        <source>+5s</source>
        <translation>+5 s</translation>
    </message>
    <message>
        <source>+15s</source>
        <translation>+15 s</translation>
    </message>
    <message>
        <source>+30s</source>
        <translation>+30 s</translation>
    </message>
    <message>
        <source>-5s</source>
        <translation>-5 s</translation>
    </message>
    <message>
        <source>-15s</source>
        <translation>-15 s</translation>
    </message>
    <message>
        <source>-30s</source>
        <translation>-30 s</translation>
    </message>
    <message>
        <source>Random Loop</source>
        <translation>Loop casuale</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>Imposta inizio loop</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>Imposta fine loop</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>Azzera loop</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>Ripeti il file</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>Ripeti la cartella</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>Ripeti la cartella (casuale)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Più veloce</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Più lento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Ripristina zoom</translation>
    </message>
    <message>
        <source>Crop Left +</source>
        <translation>Ritaglia a sinistra +</translation>
    </message>
    <message>
        <source>Crop Left -</source>
        <translation>Ritaglia a sinistra -</translation>
    </message>
    <message>
        <source>Crop Top +</source>
        <translation>Ritaglia in alto +</translation>
    </message>
    <message>
        <source>Crop Top -</source>
        <translation>Ritaglia in alto -</translation>
    </message>
    <message>
        <source>Crop Right +</source>
        <translation>Ritaglia a destra +</translation>
    </message>
    <message>
        <source>Crop Right -</source>
        <translation>Ritaglia a destra -</translation>
    </message>
    <message>
        <source>Crop Bottom +</source>
        <translation>Ritaglia in basso +</translation>
    </message>
    <message>
        <source>Crop Bottom -</source>
        <translation>Ritaglia in basso -</translation>
    </message>
    <message>
        <source>Crop Reset</source>
        <translation>Ripristina ritaglio</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>Riempi la cella</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>Estendi l&apos;immagine</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Ruota di 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Ruota di 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Ruota di 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Rifletti verticalmente</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Trasponi</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Anti-trasponi</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Nessuna trasformazione</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>Sincronizza per percentuale</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>Sincronizza per timecode</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>Qualità dello stream</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>Traccia video</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Traccia audio</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Ricarica automatica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Riproduci / Pausa</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>Aggiungi URL</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Dagli appunti</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>Playlist recenti</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Salva istantanea</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Elimina istantanea</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Carica istantanea</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mescola</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>Mescola al caricamento</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Prima le righe</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Prima le colonne</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>Adatta le celle</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>Dimensione: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>Disattiva pausa al clic</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>Disattiva spostamento con la rotellina</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Apri playlist</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Salva playlist</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>Chiudi playlist</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>Vai a</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglio</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Trasformazione</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[TUTTI]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>Sincronizzazione posizione</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>Sincronizza gli altri</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>Impostazioni playlist</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Istantanee</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Modalità audio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>Disattiva traccia video</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>Disattiva traccia audio</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Cancella elenco</translation>
    </message>
    <message>
        <source>Go to Live</source>
        <translation>Vai alla diretta</translation>
    </message>
    <message>
        <source>Make Featured</source>
        <translation>Metti in evidenza</translation>
    </message>
    <message>
        <source>Sync Lock</source>
        <translation>Blocco sincronia</translation>
    </message>
    <message>
        <source>Set Offset Here</source>
        <translation>Imposta scarto qui</translation>
    </message>
    <message>
        <source>Set Offset…</source>
        <translation>Imposta scarto…</translation>
    </message>
    <message>
        <source>Featured Layout</source>
        <translation>Disposizione in evidenza</translation>
    </message>
    <message>
        <source>Solo Audio</source>
        <translation>Audio solista</translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>Stereo invertito</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destro</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>Dolby Surround</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Cuffie</translation>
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
        <translation>Alza il volume</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>Abbassa il volume</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Riattiva audio</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>Disattivata</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>All</source>
        <comment>File formats</comment>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>File multimediali</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>Video</translation>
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
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>Schemi URL supportati: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>Siti supportati: {SERVICES}</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>Aggiungi URL</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>Inserisci timecode</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>Apri playlist</translation>
    </message>
    <message>
        <source>Tesselo Playlists</source>
        <comment>File format</comment>
        <translation>Playlist di Tesselo</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>Salvare la playlist?</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>Sovrascrivere {FILE_NAME}?</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Playlist</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>Rinomina video</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>Seleziona colore</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>Salva playlist</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>Intervallo di ricarica automatica</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Rows:</source>
        <translation>Righe:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonne:</translation>
    </message>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>Dimensione della griglia</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Set Offset</source>
        <comment>Header</comment>
        <translation>Imposta scarto</translation>
    </message>
    <message>
        <source>Offset (ms):</source>
        <translation>Scarto (ms):</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>&lt;p&gt;VLC player is required!&lt;/p&gt;</source>
        <translation>&lt;p&gt;È necessario il lettore VLC!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Visita il &lt;a href=&quot;{VLC_URL}&quot;&gt;sito ufficiale di VLC&lt;/a&gt; per le istruzioni di installazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>Nessun URL valido trovato!</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>Nessun URL o file valido trovato!</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>Nessun file o URL supportato!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>File non trovato!</translation>
    </message>
    <message>
        <source>Cannot read the playlist!</source>
        <translation>Impossibile leggere la playlist!</translation>
    </message>
    <message>
        <source>The playlist is too large to open!</source>
        <translation>La playlist è troppo grande per essere aperta!</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>Formato della playlist non valido!</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>Playlist vuota o non valida!</translation>
    </message>
    <message>
        <source>Cannot save the playlist!</source>
        <translation>Impossibile salvare la playlist!</translation>
    </message>
    <message>
        <source>Cannot save the settings!</source>
        <translation>Impossibile salvare le impostazioni!</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>Il file di log non esiste!</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critico</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Eccezione non gestita</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Programma terminato a causa di un&apos;eccezione non gestita!&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Valuta di inviare una segnalazione al &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli appunti</translation>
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
            <numerusform>Il sistema non consente a questo programma di aprire altri file: %n video non è stato aggiunto.</numerusform>
            <numerusform>Il sistema non consente a questo programma di aprire altri file: %n video non sono stati aggiunti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %1 videos can be open at once (Settings, Player): %n video(s) were not added.</source>
        <translation>
            <numerusform>Si possono aprire al massimo %1 video alla volta (Impostazioni, Lettore): %n video non è stato aggiunto.</numerusform>
            <numerusform>Si possono aprire al massimo %1 video alla volta (Impostazioni, Lettore): %n video non sono stati aggiunti.</numerusform>
        </translation>
    </message>
    <message>
        <source>No more videos can be added now: the system refused (%1).</source>
        <translation>Al momento non è possibile aggiungere altri video: il sistema ha rifiutato (%1).</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>Trascina qui file multimediali o URL</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Rows First</source>
        <translation>Prima le righe</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Prima le colonne</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Riempi</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estendi</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Ruota di 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Ruota di 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Ruota di 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Rifletti verticalmente</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Trasponi</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Anti-trasponi</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Nessuna trasformazione</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>File singolo</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>Cartella (casuale)</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Hardware SP</source>
        <translation>Hardware (SP)</translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation>Fittizio</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Timecode</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Diretto</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lettore</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>Metti in pausa i video in secondo piano in modalità singola</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>Metti in pausa i video quando la finestra è ridotta a icona</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>Disattiva lo screensaver durante la riproduzione</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>Consenti una sola istanza</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Remember the window&apos;s size and place between starts</source>
        <translation>Ricorda dimensioni e posizione della finestra tra un avvio e l&apos;altro</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>Mostra il bordo dell&apos;overlay sul video attivo</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>Attiva l&apos;elenco dei recenti, dimensione massima</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>Nascondi l&apos;overlay dopo un intervallo</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>Nascondi il puntatore dopo un intervallo</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>Salva posizione e dimensioni della finestra</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>Salva la posizione di riproduzione dei video</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>Salva lo stato riproduzione / pausa dei video</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>Avvisa in caso di modifiche non salvate</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>Disattiva la pausa con il clic sinistro</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>Disattiva lo spostamento con la rotellina</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>Adatta le celle della griglia</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>Mescola al caricamento</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>Inizia da una posizione casuale</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Audio disattivato</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>Limita la dimensione del file di log</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>Overlay opaco (risolve lo schermo nero)</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>Simula l&apos;invisibilità dell&apos;overlay (risolve l&apos;overlay sopra le altre finestre)</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Tipo di modello</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Not a valid regular expression: %1</source>
        <translation>Espressione regolare non valida: %1</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Apri il file di log</translation>
    </message>
    <message>
        <source>The resolver pattern &quot;%1&quot; is not a valid regular expression: %2</source>
        <translation>Il modello del resolver &quot;%1&quot; non è un&apos;espressione regolare valida: %2</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>(elementi)</translation>
    </message>
    <message>
        <source>Most videos open at once</source>
        <translation>Numero massimo di video aperti</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(video)</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>Timeout di inizializzazione dei video</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>Modalità di sincronizzazione posizione</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>Modalità griglia</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Dimensione della griglia</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>Modalità proporzioni</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Trasformazione</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>Modalità ripetizione</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Modalità audio</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>Video in streaming</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>Qualità dello stream</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>Intervallo di ricarica automatica</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>Resolver URL prioritario</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>Modelli di priorità dei resolver</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>Sintassi dei caratteri jolly</translation>
    </message>
    <message>
        <source>The asterisk</source>
        <translation>L&apos;asterisco</translation>
    </message>
    <message>
        <source>* matches zero or more characters.</source>
        <translation>* corrisponde a zero o più caratteri.</translation>
    </message>
    <message>
        <source>The question mark</source>
        <translation>Il punto interrogativo</translation>
    </message>
    <message>
        <source>? matches exactly one character.</source>
        <translation>? corrisponde esattamente a un carattere.</translation>
    </message>
    <message>
        <source>For Host Wildcard only:</source>
        <translation>Solo per &quot;Jolly host&quot;:</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>Dimensione del file di log</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>File di log da conservare</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>Livelli di log</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Livello di log</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>Livello di log (VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>Decodificatore video</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>Video per processo</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>Opzioni VLC</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>riferimento</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Sperimentale</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Massima</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Minima</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>Massima (solo audio)</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>Minima (solo audio)</translation>
    </message>
    <message>
        <source>If you have a handful of free time and a desire to support this project, please &lt;a href=&quot;{URL}&quot;&gt;help with the translation&lt;/a&gt;. No coding skills or special software is required!</source>
        <translation>Se hai un po&apos; di tempo libero e vuoi sostenere questo progetto, &lt;a href=&quot;{URL}&quot;&gt;aiutaci con la traduzione&lt;/a&gt;. Non servono competenze di programmazione né software particolari!</translation>
    </message>
    <message>
        <source>Use {RESOLVER} for HLS streams when possible</source>
        <translation>Usa {RESOLVER} per gli stream HLS quando possibile</translation>
    </message>
    <message>
        <source>{PATTERN} will match both {DOMAIN} and {SUBDOMAIN}</source>
        <translation>{PATTERN} corrisponde sia a {DOMAIN} sia a {SUBDOMAIN}</translation>
    </message>
    <message>
        <source>{PATTERN} will match subdomains &lt;b&gt;only&lt;/b&gt;</source>
        <translation>{PATTERN} corrisponde &lt;b&gt;solo&lt;/b&gt; ai sottodomini</translation>
    </message>
    <message>
        <source>Start live streams at the live edge</source>
        <translation>Avvia le dirette dal punto più recente</translation>
    </message>
    <message>
        <source>Choose the stream quality by the cell&apos;s size</source>
        <translation>Scegli la qualità dello stream in base alla dimensione della cella</translation>
    </message>
    <message>
        <source>Sync lock: hold the other videos while one buffers (else leave it out)</source>
        <translation>Blocco sincronia: ferma gli altri video mentre uno carica il buffer (altrimenti lo esclude)</translation>
    </message>
    <message>
        <source>Stop decoding the pictures of videos out of sight (sound plays on)</source>
        <translation>Interrompi la decodifica delle immagini dei video non visibili (l'audio continua)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>Jolly host</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>Jolly URL</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>Regex URL</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>Processo del lettore terminato inaspettatamente</translation>
    </message>
    <message>
        <source>Could not start a player process</source>
        <translation>Impossibile avviare un processo del lettore</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>Risoluzione dell&apos;URL non riuscita</translation>
    </message>
    <message>
        <source>Stream is offline</source>
        <translation>Stream offline</translation>
    </message>
    <message>
        <source>Not a media file</source>
        <translation>Non è un file multimediale</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>File danneggiato</translation>
    </message>
    <message>
        <source>Unknown or unsupported format</source>
        <translation>Formato sconosciuto o non supportato</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>File not readable</source>
        <translation>File non leggibile</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>File vuoto</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Host non trovato</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Connessione rifiutata</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>Caricamento del media non riuscito</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>Timeout del buffering</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>Timeout nell&apos;estrazione della traccia</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>Timeout nell&apos;impostazione dello stato iniziale</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>Impossibile inizializzare il video in pausa</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>Video interrotto prima dell&apos;inizializzazione</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>Diretta terminata</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>Video interrotto inaspettatamente</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>Errore del lettore</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>Timeout dell&apos;analisi del media</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>Analisi del media non riuscita</translation>
    </message>
    <message>
        <source>The media&apos;s description is too large to pass on</source>
        <translation>La descrizione del media è troppo grande per essere trasmessa</translation>
    </message>
    <message>
        <source>Video output failed</source>
        <translation>Uscita video non riuscita</translation>
    </message>
    <message>
        <source>Message too large for the channel</source>
        <translation>Messaggio troppo grande per il canale</translation>
    </message>
</context>
<context>
    <name>Video Info</name>
    <message>
        <source>Speed: %L1</source>
        <translation>Velocità: %L1</translation>
    </message>
    <message>
        <source>Zoom: %L1</source>
        <translation>Zoom: %L1</translation>
    </message>
    <message>
        <source>Crop: L%1 T%2 R%3 B%4</source>
        <translation>Ritaglio: S%1 A%2 D%3 B%4</translation>
    </message>
    <message>
        <source>Behind the live edge</source>
        <translation>Ritardo rispetto alla diretta</translation>
    </message>
    <message>
        <source>Offset {OFFSET} s</source>
        <translation>Scarto {OFFSET} s</translation>
    </message>
    <message>
        <source>Offset in the sync lock</source>
        <translation>Scarto nel blocco sincronia</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Playing URL directly</source>
        <translation>Riproduzione diretta dell&apos;URL</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>Risoluzione dell&apos;URL tramite {RESOLVER_NAME}</translation>
    </message>
    <message>
        <source>Picking URL resolvers</source>
        <translation>Scelta dei resolver URL</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>Analisi del media</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>Preparazione dell&apos;uscita video</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Buffering</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inizializzazione</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>The data folder {path} cannot be written: settings and the log will not be kept.</source>
        <translation>Impossibile scrivere nella cartella dei dati {path}: le impostazioni e il log non verranno conservati.</translation>
    </message>
    <message>
        <source>These files or URLs could not be opened:</source>
        <translation>Impossibile aprire questi file o URL:</translation>
    </message>
    <message>
        <source>Parts of the playlist {path} could not be opened:</source>
        <translation>Impossibile aprire alcune parti della playlist {path}:</translation>
    </message>
    <message>
        <source>Cannot save snapshot unless all videos are initialized</source>
        <translation>Impossibile salvare l&apos;istantanea finché tutti i video non sono inizializzati</translation>
    </message>
    <message>
        <source>Cannot load snapshot unless all videos are initialized</source>
        <translation>Impossibile caricare l&apos;istantanea finché tutti i video non sono inizializzati</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read: the default settings are used and changes will not be kept.</source>
        <translation>Impossibile leggere il file delle impostazioni {path}: vengono usate le impostazioni predefinite e le modifiche non verranno conservate.</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give, and saving settings will rewrite it.</source>
        <translation>Impossibile leggere completamente il file delle impostazioni {path}: per ciò che non è stato possibile leggere vengono usate le impostazioni predefinite, e salvando le impostazioni il file verrà riscritto.</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give. The file as it was is kept in {copy}.</source>
        <translation>Impossibile leggere completamente il file delle impostazioni {path}: per ciò che non è stato possibile leggere vengono usate le impostazioni predefinite. Il file originale è conservato in {copy}.</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>Impossibile disattivare sia la traccia video sia quella audio</translation>
    </message>
    <message>
        <source>This desktop cannot show videos of the driver {DRIVER} in the window: they play with the driver {SOFTWARE}.</source>
        <translation>Questo desktop non può mostrare nella finestra i video del driver {DRIVER}: vengono riprodotti con il driver {SOFTWARE}.</translation>
    </message>
</context>
</TS>
