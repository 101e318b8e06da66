<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Core</source>
        <translation>Kern</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotheken</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafiken</translation>
    </message>
    <message>
        <source>Licensed under</source>
        <translation>Lizenziert unter</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Übersetzungen</translation>
    </message>
    <message>
        <source>&lt;p&gt;This program is free software, released under the terms of the &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;GNU General Public License version 3&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dieses Programm ist freie Software, veröffentlicht unter den Bedingungen der &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;GNU General Public License Version 3&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The source code is available at &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</source>
        <translation>&lt;p&gt;Der Quellcode ist auf &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt; verfügbar.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please send any suggestions and bug reports &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;here&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>Vorschläge und Fehlerberichte senden Sie bitte &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;hierhin&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>Diese Software wurde erstellt mit:</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Header</comment>
        <translation>Über</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>Version {APP_VERSION}</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>Einzelmodus aktivieren</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>Einzelmodus verlassen</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>Vorheriges Video</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>Nächstes Video</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>Vorherige Datei abspielen</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>Nächste Datei abspielen</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Timecode</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Vorheriges Bild</translation>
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
        <translation>Zufällige Schleife</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>Schleifenanfang setzen</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>Schleifenende setzen</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>Schleife zurücksetzen</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>Datei wiederholen</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>Ordner wiederholen</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>Ordner wiederholen (gemischt)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Crop Left +</source>
        <translation>Zuschnitt links +</translation>
    </message>
    <message>
        <source>Crop Left -</source>
        <translation>Zuschnitt links -</translation>
    </message>
    <message>
        <source>Crop Top +</source>
        <translation>Zuschnitt oben +</translation>
    </message>
    <message>
        <source>Crop Top -</source>
        <translation>Zuschnitt oben -</translation>
    </message>
    <message>
        <source>Crop Right +</source>
        <translation>Zuschnitt rechts +</translation>
    </message>
    <message>
        <source>Crop Right -</source>
        <translation>Zuschnitt rechts -</translation>
    </message>
    <message>
        <source>Crop Bottom +</source>
        <translation>Zuschnitt unten +</translation>
    </message>
    <message>
        <source>Crop Bottom -</source>
        <translation>Zuschnitt unten -</translation>
    </message>
    <message>
        <source>Crop Reset</source>
        <translation>Zuschnitt zurücksetzen</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>Ausfüllen</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>Keine Anpassung</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>90° drehen</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>180° drehen</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>270° drehen</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transponieren</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antitransponieren</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Keine Transformation</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>Nach Prozent synchronisieren</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>Nach Timecode synchronisieren</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>Streamqualität</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>Videospur</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospur</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Auto-Neuladen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Abspielen / Pause</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>URL(s) hinzufügen</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Aus Zwischenablage</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>Letzte Wiedergabelisten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Sicherungspunkt speichern</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Sicherungspunkt löschen</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Sicherungspunkt laden</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>Beim Laden mischen</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Zeilen zuerst</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Spalten zuerst</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>Zellen einpassen</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>Größe: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>Pause per Klick deaktivieren</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>Spulen per Mausrad deaktivieren</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Wiedergabeliste öffnen</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Wiedergabeliste speichern</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>Wiedergabeliste schließen</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>Springen zu</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[ALLE]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>Synchrones Spulen</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>Andere synchronisieren</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>Wiedergabeliste-Einstellungen</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Sicherungspunkte</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Audiomodus</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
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
        <translation>Video deaktivieren</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>Audio deaktivieren</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Go to Live</source>
        <translation>Zu Live springen</translation>
    </message>
    <message>
        <source>Make Featured</source>
        <translation>Zum Hauptbild machen</translation>
    </message>
    <message>
        <source>Sync Lock</source>
        <translation>Wiedergabe koppeln</translation>
    </message>
    <message>
        <source>Set Offset Here</source>
        <translation>Versatz hier setzen</translation>
    </message>
    <message>
        <source>Set Offset…</source>
        <translation>Versatz festlegen…</translation>
    </message>
    <message>
        <source>Featured Layout</source>
        <translation>Hauptbild-Anordnung</translation>
    </message>
    <message>
        <source>Solo Audio</source>
        <translation>Solo-Ton</translation>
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
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>Stereo vertauscht</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>Dolby Surround</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Kopfhörer</translation>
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
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ton einschalten</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>Medien</translation>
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
    <message>
        <source>All</source>
        <comment>File formats</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>Dateien hinzufügen</translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>Unterstützte URL-Schemata: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>Unterstützte Websites: {SERVICES}</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>URL(s) hinzufügen</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>Timecode eingeben</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>Wiedergabeliste öffnen</translation>
    </message>
    <message>
        <source>Tesselo Playlists</source>
        <comment>File format</comment>
        <translation>Tesselo-Wiedergabelisten</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>Möchten Sie die Wiedergabeliste speichern?</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>Möchten Sie {FILE_NAME} überschreiben?</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Wiedergabeliste</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>Video umbenennen</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>Farbe auswählen</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>Wiedergabeliste speichern</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>Auto-Neuladen einstellen</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>Rastergröße festlegen</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Set Offset</source>
        <comment>Header</comment>
        <translation>Versatz festlegen</translation>
    </message>
    <message>
        <source>Offset (ms):</source>
        <translation>Versatz (ms):</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>&lt;p&gt;VLC player is required!&lt;/p&gt;</source>
        <translation>&lt;p&gt;VLC Player wird benötigt!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eine Installationsanleitung finden Sie auf der &lt;a href=&quot;{VLC_URL}&quot;&gt;offiziellen VLC-Website&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>Keine gültigen URLs gefunden!</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>Keine gültigen URLs oder Dateien gefunden!</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>Keine unterstützten Dateien oder URLs!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>Cannot read the playlist!</source>
        <translation>Die Wiedergabeliste kann nicht gelesen werden!</translation>
    </message>
    <message>
        <source>The playlist is too large to open!</source>
        <translation>Die Wiedergabeliste ist zu groß zum Öffnen!</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>Ungültiges Format der Wiedergabeliste!</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>Leere oder ungültige Wiedergabeliste!</translation>
    </message>
    <message>
        <source>Cannot save the playlist!</source>
        <translation>Die Wiedergabeliste kann nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Cannot save the settings!</source>
        <translation>Die Einstellungen können nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>Die Protokolldatei existiert nicht!</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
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
        <translation>Unbehandelte Ausnahme</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Das Programm wurde wegen einer unbehandelten Ausnahme beendet!&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bitte senden Sie einen Fehlerbericht an den &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;Bugtracker&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In Zwischenablage kopieren</translation>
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
            <numerusform>Das System erlaubt diesem Programm keine weiteren offenen Dateien: %n Video wurde nicht hinzugefügt.</numerusform>
            <numerusform>Das System erlaubt diesem Programm keine weiteren offenen Dateien: %n Videos wurden nicht hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %1 videos can be open at once (Settings, Player): %n video(s) were not added.</source>
        <translation>
            <numerusform>Es können höchstens %1 Videos gleichzeitig geöffnet sein (Einstellungen, Player): %n Video wurde nicht hinzugefügt.</numerusform>
            <numerusform>Es können höchstens %1 Videos gleichzeitig geöffnet sein (Einstellungen, Player): %n Videos wurden nicht hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>No more videos can be added now: the system refused (%1).</source>
        <translation>Es können jetzt keine weiteren Videos hinzugefügt werden: Das System hat abgelehnt (%1).</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>Mediendateien oder URLs hierher ziehen</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Rows First</source>
        <translation>Zeilen zuerst</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Spalten zuerst</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ausfüllen</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine Anpassung</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>90° drehen</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>180° drehen</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>270° drehen</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transponieren</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antitransponieren</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Keine Transformation</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>Einzelne Datei</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>Ordner (gemischt)</translation>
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
        <translation>Dummy</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Timecode</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direkt</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Mustertyp</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Not a valid regular expression: %1</source>
        <translation>Kein gültiger regulärer Ausdruck: %1</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Protokollierung</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Protokolldatei öffnen</translation>
    </message>
    <message>
        <source>The resolver pattern &quot;%1&quot; is not a valid regular expression: %2</source>
        <translation>Das Resolver-Muster „%1“ ist kein gültiger regulärer Ausdruck: %2</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>Hintergrundvideos im Einzelmodus pausieren</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>Videos beim Minimieren pausieren</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>Bildschirmschoner bei Wiedergabe deaktivieren</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>Nur eine Instanz zulassen</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Remember the window&apos;s size and place between starts</source>
        <translation>Fenstergröße und -position über Neustarts merken</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>Overlay-Rahmen für aktives Video anzeigen</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>Liste „Zuletzt geöffnet“ aktivieren, max. Größe</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>(Einträge)</translation>
    </message>
    <message>
        <source>Most videos open at once</source>
        <translation>Max. gleichzeitig geöffnete Videos</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(Videos)</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>Zeitlimits</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>Zeitlimit für Videoinitialisierung</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(Sek.)</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>Overlay nach Zeitlimit ausblenden</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>Mauszeiger nach Zeitlimit ausblenden</translation>
    </message>
    <message>
        <source>If you have a handful of free time and a desire to support this project, please &lt;a href=&quot;{URL}&quot;&gt;help with the translation&lt;/a&gt;. No coding skills or special software is required!</source>
        <translation>Wenn Sie etwas Zeit haben und dieses Projekt unterstützen möchten, &lt;a href=&quot;{URL}&quot;&gt;helfen Sie bitte bei der Übersetzung&lt;/a&gt;. Programmierkenntnisse oder spezielle Software sind nicht nötig!</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>Fensterposition und -größe speichern</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>Wiedergabeposition der Videos speichern</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>Wiedergabe-/Pausenstatus der Videos speichern</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>Vor ungespeicherten Änderungen warnen</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>Pausieren per Linksklick deaktivieren</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>Spulen per Mausrad deaktivieren</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>Synchrones Spulen</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>Rastermodus</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Rastergröße</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>Rasterzellen einpassen</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>Beim Laden mischen</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>Wiederholmodus</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Audiomodus</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>An zufälliger Position starten</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Stummgeschaltet</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>Streaming-Videos</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>Streamqualität</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>Auto-Neuladen nach</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>(Min.)</translation>
    </message>
    <message>
        <source>Use {RESOLVER} for HLS streams when possible</source>
        <translation>{RESOLVER} für HLS-Streams verwenden, wenn möglich</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>Bevorzugter URL-Resolver</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>Muster für Resolver-Priorität</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>Platzhaltersyntax</translation>
    </message>
    <message>
        <source>The asterisk</source>
        <translation>Das Sternchen</translation>
    </message>
    <message>
        <source>* matches zero or more characters.</source>
        <translation>* steht für null oder mehr Zeichen.</translation>
    </message>
    <message>
        <source>The question mark</source>
        <translation>Das Fragezeichen</translation>
    </message>
    <message>
        <source>? matches exactly one character.</source>
        <translation>? steht für genau ein Zeichen.</translation>
    </message>
    <message>
        <source>For Host Wildcard only:</source>
        <translation>Nur für Host-Platzhalter:</translation>
    </message>
    <message>
        <source>{PATTERN} will match both {DOMAIN} and {SUBDOMAIN}</source>
        <translation>{PATTERN} passt sowohl auf {DOMAIN} als auch auf {SUBDOMAIN}</translation>
    </message>
    <message>
        <source>{PATTERN} will match subdomains &lt;b&gt;only&lt;/b&gt;</source>
        <translation>{PATTERN} passt &lt;b&gt;nur&lt;/b&gt; auf Subdomains</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>Größe der Protokolldatei begrenzen</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>Größe der Protokolldatei</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>Aufzubewahrende Protokolldateien</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>Protokollstufen</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Protokollstufe</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>Protokollstufe (VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>Videodecoder</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>Videos pro Prozess</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>VLC-Optionen</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Experimentell</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>Deckendes Overlay (gegen schwarzes Bild)</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>Overlay-Unsichtbarkeit vortäuschen (gegen Overlay über anderen Fenstern)</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Schlechteste</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>Beste (nur Audio)</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>Schlechteste (nur Audio)</translation>
    </message>
    <message>
        <source>Start live streams at the live edge</source>
        <translation>Livestreams am aktuellen Live-Punkt starten</translation>
    </message>
    <message>
        <source>Choose the stream quality by the cell&apos;s size</source>
        <translation>Streamqualität nach Zellengröße wählen</translation>
    </message>
    <message>
        <source>Sync lock: hold the other videos while one buffers (else leave it out)</source>
        <translation>Gekoppelte Wiedergabe: die anderen Videos anhalten, während eines puffert (sonst wird es ausgelassen)</translation>
    </message>
    <message>
        <source>Stop decoding the pictures of videos out of sight (sound plays on)</source>
        <translation>Bilder nicht sichtbarer Videos nicht mehr dekodieren (der Ton läuft weiter)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>Host-Platzhalter</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>URL-Platzhalter</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>URL-Regex</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>Player-Prozess unerwartet beendet</translation>
    </message>
    <message>
        <source>Could not start a player process</source>
        <translation>Player-Prozess startet nicht</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>URL nicht auflösbar</translation>
    </message>
    <message>
        <source>Stream is offline</source>
        <translation>Stream ist offline</translation>
    </message>
    <message>
        <source>Not a media file</source>
        <translation>Keine Mediendatei</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Beschädigte Datei</translation>
    </message>
    <message>
        <source>Unknown or unsupported format</source>
        <translation>Unbekanntes oder nicht unterstütztes Format</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>File not readable</source>
        <translation>Datei nicht lesbar</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Leere Datei</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Host nicht gefunden</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>Laden der Medien fehlgeschlagen</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>Zeitüberschreitung beim Puffern</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>Zeitüberschreitung beim Lesen der Medienspur</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>Zeitüberschreitung beim Setzen des Anfangszustands</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>Video konnte nicht pausiert starten</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>Video vor Initialisierung gestoppt</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>Livestream beendet</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>Video unerwartet gestoppt</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>Player-Fehler</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>Zeitüberschreitung bei Medienanalyse</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>Medienanalyse fehlgeschlagen</translation>
    </message>
    <message>
        <source>The media&apos;s description is too large to pass on</source>
        <translation>Medienbeschreibung zu groß zur Weitergabe</translation>
    </message>
    <message>
        <source>Video output failed</source>
        <translation>Videoausgabe fehlgeschlagen</translation>
    </message>
    <message>
        <source>Message too large for the channel</source>
        <translation>Nachricht zu groß für den Kanal</translation>
    </message>
</context>
<context>
    <name>Video Info</name>
    <message>
        <source>Speed: %L1</source>
        <translation>Geschwindigkeit: %L1</translation>
    </message>
    <message>
        <source>Zoom: %L1</source>
        <translation>Zoom: %L1</translation>
    </message>
    <message>
        <source>Crop: L%1 T%2 R%3 B%4</source>
        <translation>Zuschnitt: L%1 O%2 R%3 U%4</translation>
    </message>
    <message>
        <source>Behind the live edge</source>
        <translation>Rückstand zum Live-Punkt</translation>
    </message>
    <message>
        <source>Offset {OFFSET} s</source>
        <translation>Versatz {OFFSET} s</translation>
    </message>
    <message>
        <source>Offset in the sync lock</source>
        <translation>Versatz in der gekoppelten Wiedergabe</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Playing URL directly</source>
        <translation>URL wird direkt abgespielt</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>URL wird über {RESOLVER_NAME} aufgelöst</translation>
    </message>
    <message>
        <source>Picking URL resolvers</source>
        <translation>URL-Resolver werden gewählt</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>Medien werden analysiert</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>Videoausgabe wird vorbereitet</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Puffern</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialisierung</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>The data folder {path} cannot be written: settings and the log will not be kept.</source>
        <translation>In den Datenordner {path} kann nicht geschrieben werden: Einstellungen und Protokoll werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>These files or URLs could not be opened:</source>
        <translation>Diese Dateien oder URLs konnten nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>Parts of the playlist {path} could not be opened:</source>
        <translation>Teile der Wiedergabeliste {path} konnten nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>Cannot save snapshot unless all videos are initialized</source>
        <translation>Sicherungspunkt kann erst gespeichert werden, wenn alle Videos initialisiert sind</translation>
    </message>
    <message>
        <source>Cannot load snapshot unless all videos are initialized</source>
        <translation>Sicherungspunkt kann erst geladen werden, wenn alle Videos initialisiert sind</translation>
    </message>
    <message>
        <source>This desktop cannot show videos of the driver {DRIVER} in the window: they play with the driver {SOFTWARE}.</source>
        <translation>Dieser Desktop kann Videos des Treibers {DRIVER} nicht im Fenster anzeigen: Sie werden mit dem Treiber {SOFTWARE} abgespielt.</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read: the default settings are used and changes will not be kept.</source>
        <translation>Die Einstellungsdatei {path} kann nicht gelesen werden: Es werden die Standardeinstellungen verwendet und Änderungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give, and saving settings will rewrite it.</source>
        <translation>Die Einstellungsdatei {path} kann nicht vollständig gelesen werden: Für die fehlenden Teile gelten die Standardeinstellungen, und beim Speichern der Einstellungen wird die Datei neu geschrieben.</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give. The file as it was is kept in {copy}.</source>
        <translation>Die Einstellungsdatei {path} kann nicht vollständig gelesen werden: Für die fehlenden Teile gelten die Standardeinstellungen. Die ursprüngliche Datei wurde unter {copy} aufbewahrt.</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>Video- und Audiospur können nicht beide deaktiviert werden</translation>
    </message>
</context>
</TS>
