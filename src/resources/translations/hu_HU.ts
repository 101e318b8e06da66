<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Core</source>
        <translation>Alap</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Könyvtárak</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafika</translation>
    </message>
    <message>
        <source>Licensed under</source>
        <translation>Licenc:</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Fordítások</translation>
    </message>
    <message>
        <source>&lt;p&gt;This program is free software, released under the terms of the &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;GNU General Public License version 3&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ez a program szabad szoftver, amelyet a &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;GNU General Public License 3-as verziójának&lt;/a&gt; feltételei szerint adtak ki.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The source code is available at &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</source>
        <translation>&lt;p&gt;A forráskód itt érhető el: &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please send any suggestions and bug reports &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;here&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>Javaslatait és hibajelentéseit kérjük, &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;ide&lt;/a&gt; küldje.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>A szoftver a következők felhasználásával készült:</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Header</comment>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>{APP_VERSION} verzió</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Play</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>Váltás egyvideós módra</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>Kilépés az egyvideós módból</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>Előző videó</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>Következő videó</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>Előző fájl lejátszása</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>Következő fájl lejátszása</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Időkód</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Véletlenszerű</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Következő képkocka</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Előző képkocka</translation>
    </message>
    <message>
        <source>+5s</source>
        <translation>+5 mp</translation>
    </message>
    <message>
        <source>+15s</source>
        <translation>+15 mp</translation>
    </message>
    <message>
        <source>+30s</source>
        <translation>+30 mp</translation>
    </message>
    <message>
        <source>-5s</source>
        <translation>-5 mp</translation>
    </message>
    <message>
        <source>-15s</source>
        <translation>-15 mp</translation>
    </message>
    <message>
        <source>-30s</source>
        <translation>-30 mp</translation>
    </message>
    <message>
        <source>Random Loop</source>
        <translation>Véletlen szakaszismétlés</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>Szakaszismétlés kezdete</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>Szakaszismétlés vége</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>Szakaszismétlés törlése</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>Egy fájl ismétlése</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>Mappa ismétlése</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>Mappa ismétlése (keverve)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Gyorsabban</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Lassabban</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Nagyítás visszaállítása</translation>
    </message>
    <message>
        <source>Crop Left +</source>
        <translation>Bal szél vágása +</translation>
    </message>
    <message>
        <source>Crop Left -</source>
        <translation>Bal szél vágása -</translation>
    </message>
    <message>
        <source>Crop Top +</source>
        <translation>Felső szél vágása +</translation>
    </message>
    <message>
        <source>Crop Top -</source>
        <translation>Felső szél vágása -</translation>
    </message>
    <message>
        <source>Crop Right +</source>
        <translation>Jobb szél vágása +</translation>
    </message>
    <message>
        <source>Crop Right -</source>
        <translation>Jobb szél vágása -</translation>
    </message>
    <message>
        <source>Crop Bottom +</source>
        <translation>Alsó szél vágása +</translation>
    </message>
    <message>
        <source>Crop Bottom -</source>
        <translation>Alsó szél vágása -</translation>
    </message>
    <message>
        <source>Crop Reset</source>
        <translation>Vágás visszaállítása</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>Kitöltés</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>Nyújtás</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>Eredeti képarány</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Forgatás 90°-kal</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Forgatás 180°-kal</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Forgatás 270°-kal</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Vízszintes tükrözés</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Függőleges tükrözés</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transzponálás</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Fordított transzponálás</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Nincs átalakítás</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>Szinkronizálás százalék szerint</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>Szinkronizálás időkód szerint</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>Stream minősége</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>Videósáv</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Hangsáv</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Újratöltés</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Automatikus újratöltés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Lejátszás / Szünet</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Kis méret</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Fájlok hozzáadása</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>URL-ek hozzáadása</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Vágólapról</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Legutóbbiak</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>Legutóbbi lejátszási listák</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Pillanatkép mentése</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Pillanatkép törlése</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Pillanatkép betöltése</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Kikapcsolva</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Keverés</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>Keverés betöltéskor</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Soronként</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Oszloponként</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>Cellák igazítása</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>Méret: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>Kattintásos szünet kikapcsolása</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>Görgős tekerés kikapcsolása</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Lejátszási lista megnyitása</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Lejátszási lista mentése</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>Lejátszási lista bezárása</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>Ugrás</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ismétlés</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Képarány</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Vágás</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Átalakítás</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[ÖSSZES]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rács</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>Szinkron tekerés</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>Többi szinkronizálása</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Százalék</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>Lejátszási lista beállításai</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Pillanatképek</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Hangmód</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>Videó kikapcsolása</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>Hang kikapcsolása</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lista törlése</translation>
    </message>
    <message>
        <source>Go to Live</source>
        <translation>Ugrás az élő adásra</translation>
    </message>
    <message>
        <source>Make Featured</source>
        <translation>Kiemelés</translation>
    </message>
    <message>
        <source>Sync Lock</source>
        <translation>Szinkronzár</translation>
    </message>
    <message>
        <source>Set Offset Here</source>
        <translation>Eltolás beállítása itt</translation>
    </message>
    <message>
        <source>Set Offset…</source>
        <translation>Eltolás beállítása…</translation>
    </message>
    <message>
        <source>Featured Layout</source>
        <translation>Kiemelt elrendezés</translation>
    </message>
    <message>
        <source>Solo Audio</source>
        <translation>Szóló hang</translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation>Eredeti</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Sztereó</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>Fordított sztereó</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>Dolby Surround</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Fejhallgató</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Monó</translation>
    </message>
</context>
<context>
    <name>Audio Volume</name>
    <message>
        <source>Increase Volume</source>
        <translation>Hangerő növelése</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>Hangerő csökkentése</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Némítás</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Némítás feloldása</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>Kikapcsolva</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n perc</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>All</source>
        <comment>File formats</comment>
        <translation>Minden fájl</translation>
    </message>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>Fájlok hozzáadása</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>Média</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>Videó</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>File formats</comment>
        <translation>Hang</translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>Támogatott URL-sémák: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>Támogatott oldalak: {SERVICES}</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>URL-ek hozzáadása</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>Időkód megadása</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>Lejátszási lista megnyitása</translation>
    </message>
    <message>
        <source>Tesselo Playlists</source>
        <comment>File format</comment>
        <translation>Tesselo lejátszási listák</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Lejátszási lista</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>Menti a lejátszási listát?</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>Felülírja a következőt: {FILE_NAME}?</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Lejátszási lista</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>Videó átnevezése</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>Szín kiválasztása</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>Lejátszási lista mentése</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>Automatikus újratöltés időzítése</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Rows:</source>
        <translation>Sorok:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Oszlopok:</translation>
    </message>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>Rácsméret beállítása</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Set Offset</source>
        <comment>Header</comment>
        <translation>Eltolás beállítása</translation>
    </message>
    <message>
        <source>Offset (ms):</source>
        <translation>Eltolás (ms):</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>&lt;p&gt;VLC player is required!&lt;/p&gt;</source>
        <translation>&lt;p&gt;A VLC lejátszó szükséges!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A telepítési útmutatóért látogasson el a &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC hivatalos oldalára&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>Nem található érvényes URL!</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>Nem található érvényes URL vagy fájl!</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>Nincs támogatott fájl vagy URL!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>A fájl nem található!</translation>
    </message>
    <message>
        <source>Cannot read the playlist!</source>
        <translation>A lejátszási lista nem olvasható!</translation>
    </message>
    <message>
        <source>The playlist is too large to open!</source>
        <translation>A lejátszási lista túl nagy a megnyitáshoz!</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>Érvénytelen lejátszásilista-formátum!</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>Üres vagy érvénytelen lejátszási lista!</translation>
    </message>
    <message>
        <source>Cannot save the playlist!</source>
        <translation>A lejátszási lista nem menthető!</translation>
    </message>
    <message>
        <source>Cannot save the settings!</source>
        <translation>A beállítások nem menthetők!</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>A naplófájl nem létezik!</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritikus</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Hibakeresés</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Kezeletlen kivétel</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;A program kezeletlen kivétel miatt leállt!&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Kérjük, ha teheti, küldjön hibajelentést a &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;hibakövetőbe&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Másolás a vágólapra</translation>
    </message>
</context>
<context>
    <name>Grid Size</name>
    <message>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message numerus="yes">
        <source>The system allows this program no more open files: %n video(s) were not added.</source>
        <translation>
            <numerusform>A rendszer nem enged több megnyitott fájlt a programnak: %n videót nem sikerült hozzáadni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %1 videos can be open at once (Settings, Player): %n video(s) were not added.</source>
        <translation>
            <numerusform>Egyszerre legfeljebb %1 videó lehet megnyitva (Beállítások, Lejátszó): %n videót nem sikerült hozzáadni.</numerusform>
        </translation>
    </message>
    <message>
        <source>No more videos can be added now: the system refused (%1).</source>
        <translation>Most nem adható hozzá több videó: a rendszer elutasította (%1).</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>Húzzon ide médiafájlokat vagy URL-eket</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Rows First</source>
        <translation>Soronként</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Oszloponként</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Kitöltés</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Nyújtás</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Eredeti képarány</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Forgatás 90°-kal</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Forgatás 180°-kal</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Forgatás 270°-kal</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Vízszintes tükrözés</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Függőleges tükrözés</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transzponálás</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Fordított transzponálás</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Nincs átalakítás</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>Egy fájl</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>Mappa (keverve)</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Szoftveres</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardveres</translation>
    </message>
    <message>
        <source>Hardware SP</source>
        <translation>Hardveres (SP)</translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation>Üres</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Kikapcsolva</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Százalék</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Időkód</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Közvetlen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lejátszó</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Alapértékek</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lejátszási lista</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Egyéb</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streamelés</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Naplózás</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Speciális</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>Háttérvideók szüneteltetése egyvideós módban</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>Videók szüneteltetése kis méretű ablaknál</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>Képernyővédő kikapcsolása lejátszás közben</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>Csak egy példány futhat</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Mindig felül</translation>
    </message>
    <message>
        <source>Remember the window&apos;s size and place between starts</source>
        <translation>Az ablak méretének és helyének megjegyzése</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>Keret megjelenítése az aktív videó körül</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>Legutóbbiak listája, legfeljebb</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>Vezérlőréteg elrejtése egy idő után</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>Egérmutató elrejtése egy idő után</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>Ablak helyének és méretének mentése</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>Videók lejátszási pozíciójának mentése</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>Videók lejátszási / szüneteltetési állapotának mentése</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>Figyelmeztetés a nem mentett változásokra</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>Bal kattintásos szünet kikapcsolása</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>Egérgörgős tekerés kikapcsolása</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>Rácscellák igazítása</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>Keverés betöltéskor</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>Indítás véletlenszerű pozícióból</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Szüneteltetve</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Némítva</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>Naplófájl méretének korlátozása</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>Átlátszatlan vezérlőréteg (fekete képernyő javítása)</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>Vezérlőréteg színlelt elrejtése (más ablakok fölé kerülő vezérlőréteg javítása)</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Minta</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Minta típusa</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>Feloldó</translation>
    </message>
    <message>
        <source>Not a valid regular expression: %1</source>
        <translation>Érvénytelen reguláris kifejezés: %1</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Naplófájl megnyitása</translation>
    </message>
    <message>
        <source>The resolver pattern &quot;%1&quot; is not a valid regular expression: %2</source>
        <translation>A(z) „%1” feloldóminta nem érvényes reguláris kifejezés: %2</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>(elem)</translation>
    </message>
    <message>
        <source>Most videos open at once</source>
        <translation>Egyszerre nyitható videók száma</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(videó)</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>Időkorlátok</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>Videó inicializálásának időkorlátja</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(mp)</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>Szinkron tekerés módja</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rács</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>Rács módja</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Rácsméret</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>Képarány módja</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Átalakítás</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>Ismétlési mód</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Hangmód</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>Streamelt videók</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>Stream minősége</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>Automatikus újratöltés ideje</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>(perc)</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>Elsődleges URL-feloldó</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>Feloldók elsőbbségi mintái</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>Helyettesítő karakterek</translation>
    </message>
    <message>
        <source>The asterisk</source>
        <translation>A csillag</translation>
    </message>
    <message>
        <source>* matches zero or more characters.</source>
        <translation>* nulla vagy több karakterre illeszkedik.</translation>
    </message>
    <message>
        <source>The question mark</source>
        <translation>A kérdőjel</translation>
    </message>
    <message>
        <source>? matches exactly one character.</source>
        <translation>? pontosan egy karakterre illeszkedik.</translation>
    </message>
    <message>
        <source>For Host Wildcard only:</source>
        <translation>Csak gazdagép-helyettesítőnél:</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>Naplófájl mérete</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>Megőrzött naplófájlok</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>Naplózási szintek</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Naplózási szint</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>Naplózási szint (VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>Videódekóder</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>Videók folyamatonként</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>VLC-beállítások</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>leírás</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Kísérleti</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Legjobb</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Leggyengébb</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>Legjobb (csak hang)</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>Leggyengébb (csak hang)</translation>
    </message>
    <message>
        <source>If you have a handful of free time and a desire to support this project, please &lt;a href=&quot;{URL}&quot;&gt;help with the translation&lt;/a&gt;. No coding skills or special software is required!</source>
        <translation>Ha van egy kis szabadideje, és szívesen támogatná a projektet, kérjük, &lt;a href=&quot;{URL}&quot;&gt;segítsen a fordításban&lt;/a&gt;. Ehhez nem kell programozni tudni, és különleges szoftver sem kell!</translation>
    </message>
    <message>
        <source>Use {RESOLVER} for HLS streams when possible</source>
        <translation>{RESOLVER} használata HLS-streamekhez, ha lehetséges</translation>
    </message>
    <message>
        <source>{PATTERN} will match both {DOMAIN} and {SUBDOMAIN}</source>
        <translation>A(z) {PATTERN} minta a(z) {DOMAIN} és a(z) {SUBDOMAIN} címre is illeszkedik</translation>
    </message>
    <message>
        <source>{PATTERN} will match subdomains &lt;b&gt;only&lt;/b&gt;</source>
        <translation>A(z) {PATTERN} minta &lt;b&gt;csak&lt;/b&gt; az aldomainekre illeszkedik</translation>
    </message>
    <message>
        <source>Start live streams at the live edge</source>
        <translation>Élő adások indítása a legfrissebb ponttól</translation>
    </message>
    <message>
        <source>Choose the stream quality by the cell&apos;s size</source>
        <translation>Adásminőség választása a cella mérete szerint</translation>
    </message>
    <message>
        <source>Sync lock: hold the other videos while one buffers (else leave it out)</source>
        <translation>Szinkronzár: a többi videó várjon, amíg az egyik pufferel (különben hagyja ki)</translation>
    </message>
    <message>
        <source>Stop decoding the pictures of videos out of sight (sound plays on)</source>
        <translation>A nem látható videók képeinek dekódolása leáll (a hang szól tovább)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>Gazdagép-helyettesítő</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>URL-helyettesítő</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>URL reguláris kifejezés</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Kikapcsolva</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>A lejátszófolyamat váratlanul leállt</translation>
    </message>
    <message>
        <source>Could not start a player process</source>
        <translation>Nem indítható lejátszófolyamat</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>Az URL feloldása sikertelen</translation>
    </message>
    <message>
        <source>Stream is offline</source>
        <translation>A stream offline</translation>
    </message>
    <message>
        <source>Not a media file</source>
        <translation>Nem médiafájl</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Sérült fájl</translation>
    </message>
    <message>
        <source>Unknown or unsupported format</source>
        <translation>Ismeretlen vagy nem támogatott formátum</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>A fájl nem található</translation>
    </message>
    <message>
        <source>File not readable</source>
        <translation>A fájl nem olvasható</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Üres fájl</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>A gazdagép nem található</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Kapcsolat elutasítva</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>A média betöltése sikertelen</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>Pufferelési időtúllépés</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>Időtúllépés a médiasáv kinyerésekor</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>Időtúllépés a kezdőállapot beállításakor</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>A videót nem sikerült szüneteltetve inicializálni</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>A videó az inicializálás előtt leállt</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>Az élő közvetítés véget ért</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>A videó váratlanul leállt</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>Lejátszóhiba</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>Időtúllépés a média elemzésekor</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>A média elemzése sikertelen</translation>
    </message>
    <message>
        <source>The media&apos;s description is too large to pass on</source>
        <translation>A média leírása túl nagy a továbbításhoz</translation>
    </message>
    <message>
        <source>Video output failed</source>
        <translation>Videókimeneti hiba</translation>
    </message>
    <message>
        <source>Message too large for the channel</source>
        <translation>Az üzenet túl nagy a csatornához</translation>
    </message>
</context>
<context>
    <name>Video Info</name>
    <message>
        <source>Speed: %L1</source>
        <translation>Sebesség: %L1</translation>
    </message>
    <message>
        <source>Zoom: %L1</source>
        <translation>Nagyítás: %L1</translation>
    </message>
    <message>
        <source>Crop: L%1 T%2 R%3 B%4</source>
        <translation>Vágás: B%1 F%2 J%3 A%4</translation>
    </message>
    <message>
        <source>Behind the live edge</source>
        <translation>Lemaradás az élő adástól</translation>
    </message>
    <message>
        <source>Offset {OFFSET} s</source>
        <translation>Eltolás {OFFSET} mp</translation>
    </message>
    <message>
        <source>Offset in the sync lock</source>
        <translation>Eltolás a szinkronzárban</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Playing URL directly</source>
        <translation>URL közvetlen lejátszása</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>URL feloldása ezzel: {RESOLVER_NAME}</translation>
    </message>
    <message>
        <source>Picking URL resolvers</source>
        <translation>URL-feloldók kiválasztása</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>Média elemzése</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>Videókimenet előkészítése</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Pufferelés</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inicializálás</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>The data folder {path} cannot be written: settings and the log will not be kept.</source>
        <translation>A(z) {path} adatmappa nem írható: a beállítások és a napló nem maradnak meg.</translation>
    </message>
    <message>
        <source>These files or URLs could not be opened:</source>
        <translation>Az alábbi fájlokat vagy URL-eket nem sikerült megnyitni:</translation>
    </message>
    <message>
        <source>Parts of the playlist {path} could not be opened:</source>
        <translation>A(z) {path} lejátszási lista egyes részeit nem sikerült megnyitni:</translation>
    </message>
    <message>
        <source>Cannot save snapshot unless all videos are initialized</source>
        <translation>Pillanatkép csak akkor menthető, ha minden videó inicializálva van</translation>
    </message>
    <message>
        <source>Cannot load snapshot unless all videos are initialized</source>
        <translation>Pillanatkép csak akkor tölthető be, ha minden videó inicializálva van</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read: the default settings are used and changes will not be kept.</source>
        <translation>A(z) {path} beállításfájl nem olvasható: az alapértelmezett beállítások érvényesek, és a változtatások nem maradnak meg.</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give, and saving settings will rewrite it.</source>
        <translation>A(z) {path} beállításfájl nem olvasható be teljesen: ami hiányzik belőle, arra az alapértelmezett beállítások érvényesek, és a beállítások mentése felülírja a fájlt.</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give. The file as it was is kept in {copy}.</source>
        <translation>A(z) {path} beállításfájl nem olvasható be teljesen: ami hiányzik belőle, arra az alapértelmezett beállítások érvényesek. Az eredeti fájl megmaradt itt: {copy}.</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>A videó- és a hangsáv nem kapcsolható ki egyszerre</translation>
    </message>
    <message>
        <source>This desktop cannot show videos of the driver {DRIVER} in the window: they play with the driver {SOFTWARE}.</source>
        <translation>Ez az asztali környezet nem tudja az ablakban megjeleníteni a(z) {DRIVER} meghajtó videóit: ezek a(z) {SOFTWARE} meghajtóval játszódnak le.</translation>
    </message>
</context>
</TS>
