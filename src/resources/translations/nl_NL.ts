<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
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
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Licensed under</source>
        <translation>Gelicentieerd onder</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Vertalingen</translation>
    </message>
    <message>
        <source>&lt;p&gt;This program is free software, released under the terms of the &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;GNU General Public License version 3&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dit programma is vrije software, uitgebracht onder de voorwaarden van de &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;GNU General Public License versie 3&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The source code is available at &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</source>
        <translation>&lt;p&gt;De broncode is beschikbaar op &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please send any suggestions and bug reports &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;here&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>Suggesties en bugmeldingen kunt u &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;hier&lt;/a&gt; indienen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>Deze software is gebouwd met:</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Header</comment>
        <translation>Over</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>versie {APP_VERSION}</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>Solomodus starten</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>Solomodus verlaten</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>Vorige video</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>Volgende video</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>Vorig bestand afspelen</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>Volgend bestand afspelen</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Tijdcode</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Volgend frame</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Vorig frame</translation>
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
        <translation>Willekeurige lus</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>Lusbegin instellen</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>Luseinde instellen</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>Lus opheffen</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>Bestand herhalen</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>Map herhalen</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>Map herhalen (willekeurig)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Sneller</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langzamer</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Zoom herstellen</translation>
    </message>
    <message>
        <source>Crop Left +</source>
        <translation>Bijsnijden links +</translation>
    </message>
    <message>
        <source>Crop Left -</source>
        <translation>Bijsnijden links -</translation>
    </message>
    <message>
        <source>Crop Top +</source>
        <translation>Bijsnijden boven +</translation>
    </message>
    <message>
        <source>Crop Top -</source>
        <translation>Bijsnijden boven -</translation>
    </message>
    <message>
        <source>Crop Right +</source>
        <translation>Bijsnijden rechts +</translation>
    </message>
    <message>
        <source>Crop Right -</source>
        <translation>Bijsnijden rechts -</translation>
    </message>
    <message>
        <source>Crop Bottom +</source>
        <translation>Bijsnijden onder +</translation>
    </message>
    <message>
        <source>Crop Bottom -</source>
        <translation>Bijsnijden onder -</translation>
    </message>
    <message>
        <source>Crop Reset</source>
        <translation>Bijsnijden herstellen</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>Vullen</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>Uitrekken</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>Geen aanpassing</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>90° draaien</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>180° draaien</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>270° draaien</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transponeren</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antitransponeren</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Geen transformatie</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>Synchroniseren op percentage</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>Synchroniseren op tijdcode</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>Streamkwaliteit</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>Videospoor</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospoor</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Automatisch opnieuw laden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Afspelen / pauzeren</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>URL(&apos;s) toevoegen</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Van klembord</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>Recente afspeellijsten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Herstelpunt opslaan</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Herstelpunt verwijderen</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Herstelpunt laden</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Willekeurig ordenen</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>Willekeurig ordenen bij laden</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Rijen eerst</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Kolommen eerst</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>Cellen uitvullen</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>Grootte: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>Pauzeren met klik uitschakelen</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>Spoelen met muiswiel uitschakelen</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Afspeellijst openen</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Afspeellijst opslaan</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>Afspeellijst sluiten</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>Springen naar</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Lus</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Beeldverhouding</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformatie</translation>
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
        <translation>Synchroon spoelen</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>Andere synchroniseren</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>Afspeellijstinstellingen</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Herstelpunten</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Audiomodus</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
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
        <translation>Video uitschakelen</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>Audio uitschakelen</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Go to Live</source>
        <translation>Naar live gaan</translation>
    </message>
    <message>
        <source>Make Featured</source>
        <translation>Uitlichten</translation>
    </message>
    <message>
        <source>Sync Lock</source>
        <translation>Synchroon vergrendelen</translation>
    </message>
    <message>
        <source>Set Offset Here</source>
        <translation>Verschuiving hier instellen</translation>
    </message>
    <message>
        <source>Set Offset…</source>
        <translation>Verschuiving instellen…</translation>
    </message>
    <message>
        <source>Featured Layout</source>
        <translation>Uitgelichte indeling</translation>
    </message>
    <message>
        <source>Solo Audio</source>
        <translation>Solo-geluid</translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>Omgekeerde stereo</translation>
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
        <translation>Koptelefoon</translation>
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
        <translation>Volume omhoog</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>Volume omlaag</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Dempen opheffen</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>All</source>
        <comment>File formats</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>Media</translation>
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
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>Ondersteunde URL-schema&apos;s: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>Ondersteunde sites: {SERVICES}</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>URL(&apos;s) toevoegen</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>Tijdcode invoeren</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>Afspeellijst openen</translation>
    </message>
    <message>
        <source>Tesselo Playlists</source>
        <comment>File format</comment>
        <translation>Tesselo-afspeellijsten</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Afspeellijst</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>Wilt u de afspeellijst opslaan?</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>Wilt u {FILE_NAME} overschrijven?</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Afspeellijst</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>Naam van video wijzigen</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>Kleur kiezen</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>Afspeellijst opslaan</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>Automatisch opnieuw laden instellen</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Rows:</source>
        <translation>Rijen:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolommen:</translation>
    </message>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>Rastergrootte instellen</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Set Offset</source>
        <comment>Header</comment>
        <translation>Verschuiving instellen</translation>
    </message>
    <message>
        <source>Offset (ms):</source>
        <translation>Verschuiving (ms):</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>&lt;p&gt;VLC player is required!&lt;/p&gt;</source>
        <translation>&lt;p&gt;De VLC-speler is vereist!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ga naar de &lt;a href=&quot;{VLC_URL}&quot;&gt;officiële website van VLC&lt;/a&gt; voor installatie-instructies.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>Geen geldige URL&apos;s gevonden!</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>Geen geldige URL&apos;s of bestanden gevonden!</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>Geen ondersteunde bestanden of URL&apos;s!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Bestand niet gevonden!</translation>
    </message>
    <message>
        <source>Cannot read the playlist!</source>
        <translation>Kan de afspeellijst niet lezen!</translation>
    </message>
    <message>
        <source>The playlist is too large to open!</source>
        <translation>De afspeellijst is te groot om te openen!</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>Ongeldig afspeellijstformaat!</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>Lege of ongeldige afspeellijst!</translation>
    </message>
    <message>
        <source>Cannot save the playlist!</source>
        <translation>Kan de afspeellijst niet opslaan!</translation>
    </message>
    <message>
        <source>Cannot save the settings!</source>
        <translation>Kan de instellingen niet opslaan!</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>Het logbestand bestaat niet!</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritiek</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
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
        <translation>Onverwerkte uitzondering</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Het programma is beëindigd door een onverwerkte uitzondering!&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Overweeg een bugmelding in te dienen via de &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bugtracker&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiëren naar klembord</translation>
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
            <numerusform>Het systeem staat dit programma geen extra open bestanden toe: %n video is niet toegevoegd.</numerusform>
            <numerusform>Het systeem staat dit programma geen extra open bestanden toe: %n video&apos;s zijn niet toegevoegd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %1 videos can be open at once (Settings, Player): %n video(s) were not added.</source>
        <translation>
            <numerusform>Er kunnen maximaal %1 video&apos;s tegelijk geopend zijn (Instellingen, Speler): %n video is niet toegevoegd.</numerusform>
            <numerusform>Er kunnen maximaal %1 video&apos;s tegelijk geopend zijn (Instellingen, Speler): %n video&apos;s zijn niet toegevoegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>No more videos can be added now: the system refused (%1).</source>
        <translation>Er kunnen nu geen video&apos;s meer worden toegevoegd: het systeem weigerde (%1).</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>Sleep mediabestanden of URL&apos;s hierheen</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Rows First</source>
        <translation>Rijen eerst</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Kolommen eerst</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Vullen</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Uitrekken</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen aanpassing</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>90° draaien</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>180° draaien</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>270° draaien</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transponeren</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antitransponeren</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Geen transformatie</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>Eén bestand</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>Map (willekeurig)</translation>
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
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Tijdcode</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standaardwaarden</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Afspeellijst</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>Achtergrondvideo&apos;s pauzeren in solomodus</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>Video&apos;s pauzeren bij minimaliseren</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>Schermbeveiliging uitschakelen tijdens afspelen</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>Slechts één instantie toestaan</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Altijd op voorgrond</translation>
    </message>
    <message>
        <source>Remember the window&apos;s size and place between starts</source>
        <translation>Venstergrootte en -positie onthouden tussen sessies</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>Overlayrand tonen voor actieve video</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>Lijst &apos;Recent&apos; inschakelen, maximale grootte</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>Overlay verbergen na time-out</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>Muisaanwijzer verbergen na time-out</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>Vensterpositie en -grootte opslaan</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>Afspeelpositie van video&apos;s opslaan</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>Afspeel-/pauzestatus van video&apos;s opslaan</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>Waarschuwen bij niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>Pauzeren met linkermuisklik uitschakelen</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>Spoelen met muiswiel uitschakelen</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>Rastercellen uitvullen</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>Willekeurig ordenen bij laden</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>Starten op willekeurige positie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Gedempt</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>Grootte van logbestand beperken</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>Ondoorzichtige overlay (tegen zwart scherm)</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>Onzichtbaarheid overlay nabootsen (tegen overlay boven andere vensters)</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patroon</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Patroontype</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Not a valid regular expression: %1</source>
        <translation>Geen geldige reguliere expressie: %1</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Logbestand openen</translation>
    </message>
    <message>
        <source>The resolver pattern &quot;%1&quot; is not a valid regular expression: %2</source>
        <translation>Het resolverpatroon &quot;%1&quot; is geen geldige reguliere expressie: %2</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>(items)</translation>
    </message>
    <message>
        <source>Most videos open at once</source>
        <translation>Max. aantal tegelijk geopende video&apos;s</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(video&apos;s)</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>Time-outs</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>Time-out voor video-initialisatie</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(sec)</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>Synchroon spoelen</translation>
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
        <translation>Rastergrootte</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>Beeldverhouding</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformatie</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>Herhaalmodus</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Audiomodus</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>Streamingvideo&apos;s</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>Streamkwaliteit</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>Automatisch opnieuw laden na</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>Voorkeursresolver voor URL&apos;s</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>Voorrangspatronen voor resolvers</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>Syntaxis jokertekens</translation>
    </message>
    <message>
        <source>The asterisk</source>
        <translation>Het sterretje</translation>
    </message>
    <message>
        <source>* matches zero or more characters.</source>
        <translation>* komt overeen met nul of meer tekens.</translation>
    </message>
    <message>
        <source>The question mark</source>
        <translation>Het vraagteken</translation>
    </message>
    <message>
        <source>? matches exactly one character.</source>
        <translation>? komt overeen met precies één teken.</translation>
    </message>
    <message>
        <source>For Host Wildcard only:</source>
        <translation>Alleen voor host-jokerteken:</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>Grootte van logbestand</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>Te bewaren logbestanden</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>Logniveaus</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Logniveau</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>Logniveau (VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>Videodecoder</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>Video&apos;s per proces</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>VLC-opties</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>referentie</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Experimenteel</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Slechtste</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>Beste (alleen audio)</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>Slechtste (alleen audio)</translation>
    </message>
    <message>
        <source>If you have a handful of free time and a desire to support this project, please &lt;a href=&quot;{URL}&quot;&gt;help with the translation&lt;/a&gt;. No coding skills or special software is required!</source>
        <translation>Hebt u wat tijd over en wilt u dit project steunen, &lt;a href=&quot;{URL}&quot;&gt;help dan mee met vertalen&lt;/a&gt;. Programmeerkennis of speciale software is niet nodig!</translation>
    </message>
    <message>
        <source>Use {RESOLVER} for HLS streams when possible</source>
        <translation>{RESOLVER} gebruiken voor HLS-streams indien mogelijk</translation>
    </message>
    <message>
        <source>{PATTERN} will match both {DOMAIN} and {SUBDOMAIN}</source>
        <translation>{PATTERN} komt overeen met zowel {DOMAIN} als {SUBDOMAIN}</translation>
    </message>
    <message>
        <source>{PATTERN} will match subdomains &lt;b&gt;only&lt;/b&gt;</source>
        <translation>{PATTERN} komt &lt;b&gt;alleen&lt;/b&gt; overeen met subdomeinen</translation>
    </message>
    <message>
        <source>Start live streams at the live edge</source>
        <translation>Livestreams starten op het meest recente punt</translation>
    </message>
    <message>
        <source>Choose the stream quality by the cell&apos;s size</source>
        <translation>Streamkwaliteit kiezen op basis van de celgrootte</translation>
    </message>
    <message>
        <source>Sync lock: hold the other videos while one buffers (else leave it out)</source>
        <translation>Synchroonvergrendeling: de andere video&apos;s laten wachten terwijl er één buffert (anders wordt die overgeslagen)</translation>
    </message>
    <message>
        <source>Stop decoding the pictures of videos out of sight (sound plays on)</source>
        <translation>Beelden van onzichtbare video's niet meer decoderen (het geluid speelt door)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>Host-jokerteken</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>URL-jokerteken</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>URL-regex</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>Spelerproces onverwacht beëindigd</translation>
    </message>
    <message>
        <source>Could not start a player process</source>
        <translation>Kan spelerproces niet starten</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>Kan URL niet omzetten</translation>
    </message>
    <message>
        <source>Stream is offline</source>
        <translation>Stream is offline</translation>
    </message>
    <message>
        <source>Not a media file</source>
        <translation>Geen mediabestand</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Beschadigd bestand</translation>
    </message>
    <message>
        <source>Unknown or unsupported format</source>
        <translation>Onbekend of niet-ondersteund formaat</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>File not readable</source>
        <translation>Bestand niet leesbaar</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Leeg bestand</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Host niet gevonden</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Verbinding geweigerd</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>Laden van media mislukt</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>Time-out bij bufferen</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>Time-out bij uitlezen van mediaspoor</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>Time-out bij instellen van beginstatus</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>Video kon niet gepauzeerd starten</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>Video gestopt vóór initialisatie</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>Livestream beëindigd</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>Video onverwacht gestopt</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>Spelerfout</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>Time-out bij media-analyse</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>Media-analyse mislukt</translation>
    </message>
    <message>
        <source>The media&apos;s description is too large to pass on</source>
        <translation>Mediabeschrijving te groot om door te geven</translation>
    </message>
    <message>
        <source>Video output failed</source>
        <translation>Video-uitvoer mislukt</translation>
    </message>
    <message>
        <source>Message too large for the channel</source>
        <translation>Bericht te groot voor het kanaal</translation>
    </message>
</context>
<context>
    <name>Video Info</name>
    <message>
        <source>Speed: %L1</source>
        <translation>Snelheid: %L1</translation>
    </message>
    <message>
        <source>Zoom: %L1</source>
        <translation>Zoom: %L1</translation>
    </message>
    <message>
        <source>Crop: L%1 T%2 R%3 B%4</source>
        <translation>Bijsnijden: L%1 B%2 R%3 O%4</translation>
    </message>
    <message>
        <source>Behind the live edge</source>
        <translation>Achterstand op live</translation>
    </message>
    <message>
        <source>Offset {OFFSET} s</source>
        <translation>Verschuiving {OFFSET} s</translation>
    </message>
    <message>
        <source>Offset in the sync lock</source>
        <translation>Verschuiving in de synchroonvergrendeling</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Playing URL directly</source>
        <translation>URL wordt direct afgespeeld</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>URL wordt omgezet via {RESOLVER_NAME}</translation>
    </message>
    <message>
        <source>Picking URL resolvers</source>
        <translation>URL-resolvers worden gekozen</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>Media wordt geanalyseerd</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>Video-uitvoer wordt voorbereid</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Bufferen</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialiseren</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>The data folder {path} cannot be written: settings and the log will not be kept.</source>
        <translation>Er kan niet worden geschreven naar de gegevensmap {path}: instellingen en logboek worden niet bewaard.</translation>
    </message>
    <message>
        <source>These files or URLs could not be opened:</source>
        <translation>Deze bestanden of URL&apos;s konden niet worden geopend:</translation>
    </message>
    <message>
        <source>Parts of the playlist {path} could not be opened:</source>
        <translation>Delen van de afspeellijst {path} konden niet worden geopend:</translation>
    </message>
    <message>
        <source>Cannot save snapshot unless all videos are initialized</source>
        <translation>Herstelpunt kan pas worden opgeslagen als alle video&apos;s zijn geïnitialiseerd</translation>
    </message>
    <message>
        <source>Cannot load snapshot unless all videos are initialized</source>
        <translation>Herstelpunt kan pas worden geladen als alle video&apos;s zijn geïnitialiseerd</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read: the default settings are used and changes will not be kept.</source>
        <translation>Het instellingenbestand {path} kan niet worden gelezen: de standaardinstellingen worden gebruikt en wijzigingen worden niet bewaard.</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give, and saving settings will rewrite it.</source>
        <translation>Het instellingenbestand {path} kan niet volledig worden gelezen: voor wat ontbreekt worden de standaardinstellingen gebruikt, en bij het opslaan van de instellingen wordt het bestand herschreven.</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give. The file as it was is kept in {copy}.</source>
        <translation>Het instellingenbestand {path} kan niet volledig worden gelezen: voor wat ontbreekt worden de standaardinstellingen gebruikt. Het oorspronkelijke bestand is bewaard in {copy}.</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>Video- en audiospoor kunnen niet allebei worden uitgeschakeld</translation>
    </message>
    <message>
        <source>This desktop cannot show videos of the driver {DRIVER} in the window: they play with the driver {SOFTWARE}.</source>
        <translation>Deze desktop kan video&apos;s van het stuurprogramma {DRIVER} niet in het venster tonen: ze worden afgespeeld met het stuurprogramma {SOFTWARE}.</translation>
    </message>
</context>
</TS>
