<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Core</source>
        <translation>Rdzeń</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Biblioteki</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafika</translation>
    </message>
    <message>
        <source>Licensed under</source>
        <translation>Licencja</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Tłumaczenia</translation>
    </message>
    <message>
        <source>&lt;p&gt;This program is free software, released under the terms of the &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;GNU General Public License version 3&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ten program jest wolnym oprogramowaniem, udostępnianym na warunkach &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;GNU General Public License w wersji 3&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The source code is available at &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</source>
        <translation>&lt;p&gt;Kod źródłowy jest dostępny w serwisie &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please send any suggestions and bug reports &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;here&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>Sugestie i zgłoszenia błędów prosimy przesyłać &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;tutaj&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>Do zbudowania programu użyto:</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Header</comment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>wersja {APP_VERSION}</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>Włącz tryb pojedynczy</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>Wyłącz tryb pojedynczy</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>Poprzednie wideo</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>Następne wideo</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>Odtwórz poprzedni plik</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>Odtwórz następny plik</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Kod czasowy</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Losowa pozycja</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Następna klatka</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Poprzednia klatka</translation>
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
        <translation>Losowa pętla</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>Ustaw początek pętli</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>Ustaw koniec pętli</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>Resetuj pętlę</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>Powtarzaj plik</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>Powtarzaj folder</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>Powtarzaj folder (losowo)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Szybciej</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Wolniej</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Resetuj powiększenie</translation>
    </message>
    <message>
        <source>Crop Left +</source>
        <translation>Przytnij z lewej +</translation>
    </message>
    <message>
        <source>Crop Left -</source>
        <translation>Przytnij z lewej -</translation>
    </message>
    <message>
        <source>Crop Top +</source>
        <translation>Przytnij od góry +</translation>
    </message>
    <message>
        <source>Crop Top -</source>
        <translation>Przytnij od góry -</translation>
    </message>
    <message>
        <source>Crop Right +</source>
        <translation>Przytnij z prawej +</translation>
    </message>
    <message>
        <source>Crop Right -</source>
        <translation>Przytnij z prawej -</translation>
    </message>
    <message>
        <source>Crop Bottom +</source>
        <translation>Przytnij od dołu +</translation>
    </message>
    <message>
        <source>Crop Bottom -</source>
        <translation>Przytnij od dołu -</translation>
    </message>
    <message>
        <source>Crop Reset</source>
        <translation>Resetuj przycięcie</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>Wypełnij</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>Rozciągnij</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>Oryginalne</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Obróć o 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Obróć o 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Obróć o 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Odbij w poziomie</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transponuj</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antytransponuj</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Bez przekształcenia</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>Według procentu</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>Według kodu czasowego</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>Jakość strumienia</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>Ścieżka wideo</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Autoodświeżanie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Odtwórz / wstrzymaj</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>Dodaj adresy URL</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Ze schowka</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Ostatnie</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>Ostatnie listy odtwarzania</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Zapisz migawkę</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Usuń migawkę</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Wczytaj migawkę</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Wymieszaj</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>Mieszaj przy wczytywaniu</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Najpierw wiersze</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Najpierw kolumny</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>Dopasuj komórki</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>Rozmiar: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>Bez pauzy kliknięciem</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>Bez przewijania kółkiem</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Otwórz listę odtwarzania</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Zapisz listę odtwarzania</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>Zamknij listę odtwarzania</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>Przejdź do</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Pętla</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporcje</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Przycinanie</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Przekształcenie</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[WSZYSTKIE]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>Synchronizacja przewijania</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>Synchronizuj pozostałe</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>Ustawienia listy odtwarzania</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Migawki</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Tryb dźwięku</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>Wyłącz wideo</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>Wyłącz dźwięk</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Go to Live</source>
        <translation>Przejdź na żywo</translation>
    </message>
    <message>
        <source>Make Featured</source>
        <translation>Wyróżnij</translation>
    </message>
    <message>
        <source>Sync Lock</source>
        <translation>Blokada synchronizacji</translation>
    </message>
    <message>
        <source>Set Offset Here</source>
        <translation>Ustaw przesunięcie tutaj</translation>
    </message>
    <message>
        <source>Set Offset…</source>
        <translation>Ustaw przesunięcie…</translation>
    </message>
    <message>
        <source>Featured Layout</source>
        <translation>Układ z wyróżnieniem</translation>
    </message>
    <message>
        <source>Solo Audio</source>
        <translation>Dźwięk solo</translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation>Oryginalny</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>Odwrócone stereo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewy</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawy</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>Dolby Surround</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Słuchawki</translation>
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
        <translation>Zwiększ głośność</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>Zmniejsz głośność</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Wyłącz wyciszenie</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>All</source>
        <comment>File formats</comment>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>Wideo</translation>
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
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>Obsługiwane schematy URL: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>Obsługiwane serwisy: {SERVICES}</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>Dodaj adresy URL</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>Wprowadź kod czasowy</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>Otwórz listę odtwarzania</translation>
    </message>
    <message>
        <source>Tesselo Playlists</source>
        <comment>File format</comment>
        <translation>Listy odtwarzania Tesselo</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Lista odtwarzania</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>Czy zapisać listę odtwarzania?</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>Czy zastąpić plik {FILE_NAME}?</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Lista odtwarzania</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>Zmień nazwę wideo</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>Wybierz kolor</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>Zapisz listę odtwarzania</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>Ustaw czas autoodświeżania</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Rows:</source>
        <translation>Wiersze:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolumny:</translation>
    </message>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>Ustaw rozmiar siatki</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Set Offset</source>
        <comment>Header</comment>
        <translation>Ustaw przesunięcie</translation>
    </message>
    <message>
        <source>Offset (ms):</source>
        <translation>Przesunięcie (ms):</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>&lt;p&gt;VLC player is required!&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wymagany jest odtwarzacz VLC!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Instrukcje instalacji znajdziesz na &lt;a href=&quot;{VLC_URL}&quot;&gt;oficjalnej stronie VLC&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>Nie znaleziono prawidłowych adresów URL!</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>Nie znaleziono prawidłowych adresów URL ani plików!</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>Brak obsługiwanych plików lub adresów URL!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Nie znaleziono pliku!</translation>
    </message>
    <message>
        <source>Cannot read the playlist!</source>
        <translation>Nie można odczytać listy odtwarzania!</translation>
    </message>
    <message>
        <source>The playlist is too large to open!</source>
        <translation>Lista odtwarzania jest zbyt duża, aby ją otworzyć!</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>Nieprawidłowy format listy odtwarzania!</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>Pusta lub nieprawidłowa lista odtwarzania!</translation>
    </message>
    <message>
        <source>Cannot save the playlist!</source>
        <translation>Nie można zapisać listy odtwarzania!</translation>
    </message>
    <message>
        <source>Cannot save the settings!</source>
        <translation>Nie można zapisać ustawień!</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>Plik dziennika nie istnieje!</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Krytyczny</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debugowanie</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Nieobsłużony wyjątek</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Program został zakończony z powodu nieobsłużonego wyjątku!&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Prosimy o przesłanie zgłoszenia błędu do &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;systemu śledzenia błędów&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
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
            <numerusform>System nie pozwala programowi otworzyć więcej plików: %n wideo nie zostało dodane.</numerusform>
            <numerusform>System nie pozwala programowi otworzyć więcej plików: %n wideo nie zostały dodane.</numerusform>
            <numerusform>System nie pozwala programowi otworzyć więcej plików: %n wideo nie zostało dodanych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %1 videos can be open at once (Settings, Player): %n video(s) were not added.</source>
        <translation>
            <numerusform>Jednocześnie można otworzyć najwyżej %1 wideo (Ustawienia, Odtwarzacz): %n wideo nie zostało dodane.</numerusform>
            <numerusform>Jednocześnie można otworzyć najwyżej %1 wideo (Ustawienia, Odtwarzacz): %n wideo nie zostały dodane.</numerusform>
            <numerusform>Jednocześnie można otworzyć najwyżej %1 wideo (Ustawienia, Odtwarzacz): %n wideo nie zostało dodanych.</numerusform>
        </translation>
    </message>
    <message>
        <source>No more videos can be added now: the system refused (%1).</source>
        <translation>Nie można teraz dodać więcej wideo: system odmówił (%1).</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>Przeciągnij i upuść tutaj pliki multimedialne lub adresy URL</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Rows First</source>
        <translation>Najpierw wiersze</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Najpierw kolumny</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Wypełnij</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Rozciągnij</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Oryginalne</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Obrót o 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Obrót o 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Obrót o 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Odbicie w poziomie</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Odbicie w pionie</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transpozycja</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antytranspozycja</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Bez przekształcenia</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>Jeden plik</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>Folder (losowo)</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programowy</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Sprzętowy</translation>
    </message>
    <message>
        <source>Hardware SP</source>
        <translation>Sprzętowy (SP)</translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation>Pusty</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Kod czasowy</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Bezpośrednio</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Odtwarzacz</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista odtwarzania</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Różne</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Strumienie</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>Wstrzymuj wideo w tle w trybie pojedynczym</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>Wstrzymuj wideo po zminimalizowaniu</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>Wyłącz wygaszacz ekranu podczas odtwarzania</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>Zezwalaj tylko na jedno wystąpienie programu</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Remember the window&apos;s size and place between starts</source>
        <translation>Zapamiętuj rozmiar i położenie okna między uruchomieniami</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>Pokazuj ramkę nakładki aktywnego wideo</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>Lista ostatnich, maks. rozmiar</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>Ukrywaj nakładkę po czasie</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>Ukrywaj kursor po czasie</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>Zapisuj położenie i rozmiar okna</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>Zapisuj pozycję odtwarzania wideo</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>Zapisuj stan wideo (odtwarzane / wstrzymane)</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>Ostrzegaj o niezapisanych zmianach</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>Wyłącz pauzę kliknięciem lewym przyciskiem myszy</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>Wyłącz przewijanie kółkiem myszy</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>Dopasuj komórki siatki</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>Mieszaj przy wczytywaniu</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>Zaczynaj od losowej pozycji</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymane</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Wyciszone</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>Ogranicz rozmiar pliku dziennika</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>Nieprzezroczysta nakładka (naprawia czarny ekran)</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>Pozorna niewidoczność nakładki (naprawia nakładkę nad innymi oknami)</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Wzorzec</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Typ wzorca</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>Ekstraktor</translation>
    </message>
    <message>
        <source>Not a valid regular expression: %1</source>
        <translation>Nieprawidłowe wyrażenie regularne: %1</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Otwórz plik dziennika</translation>
    </message>
    <message>
        <source>The resolver pattern &quot;%1&quot; is not a valid regular expression: %2</source>
        <translation>Wzorzec ekstraktora „%1” nie jest prawidłowym wyrażeniem regularnym: %2</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>(poz.)</translation>
    </message>
    <message>
        <source>Most videos open at once</source>
        <translation>Maks. liczba otwartych wideo</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(wideo)</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>Limity czasu</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>Limit czasu inicjalizacji wideo</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>Tryb synchronizacji przewijania</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>Tryb siatki</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Rozmiar siatki</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>Tryb proporcji</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Przekształcenie</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>Tryb powtarzania</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Tryb dźwięku</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>Strumienie wideo</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>Jakość strumienia</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>Czas autoodświeżania</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>Priorytetowy ekstraktor URL</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>Wzorce priorytetu ekstraktorów</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>Składnia symboli wieloznacznych</translation>
    </message>
    <message>
        <source>The asterisk</source>
        <translation>Gwiazdka</translation>
    </message>
    <message>
        <source>* matches zero or more characters.</source>
        <translation>* pasuje do zera lub więcej znaków.</translation>
    </message>
    <message>
        <source>The question mark</source>
        <translation>Znak zapytania</translation>
    </message>
    <message>
        <source>? matches exactly one character.</source>
        <translation>? pasuje do dokładnie jednego znaku.</translation>
    </message>
    <message>
        <source>For Host Wildcard only:</source>
        <translation>Tylko dla wzorca hosta:</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>Rozmiar pliku dziennika</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>Liczba zachowywanych plików dziennika</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>Poziomy dziennika</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Poziom dziennika</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>Poziom dziennika (VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>Dekoder wideo</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>Wideo na proces</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>Opcje VLC</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>dokumentacja</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Eksperymentalne</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Najgorsza</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>Najlepsza (tylko dźwięk)</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>Najgorsza (tylko dźwięk)</translation>
    </message>
    <message>
        <source>If you have a handful of free time and a desire to support this project, please &lt;a href=&quot;{URL}&quot;&gt;help with the translation&lt;/a&gt;. No coding skills or special software is required!</source>
        <translation>Jeśli masz trochę wolnego czasu i chcesz wesprzeć ten projekt, &lt;a href=&quot;{URL}&quot;&gt;pomóż w tłumaczeniu&lt;/a&gt;. Nie są potrzebne umiejętności programowania ani specjalne oprogramowanie!</translation>
    </message>
    <message>
        <source>Use {RESOLVER} for HLS streams when possible</source>
        <translation>Używaj {RESOLVER} dla strumieni HLS, gdy to możliwe</translation>
    </message>
    <message>
        <source>{PATTERN} will match both {DOMAIN} and {SUBDOMAIN}</source>
        <translation>{PATTERN} pasuje zarówno do {DOMAIN}, jak i do {SUBDOMAIN}</translation>
    </message>
    <message>
        <source>{PATTERN} will match subdomains &lt;b&gt;only&lt;/b&gt;</source>
        <translation>{PATTERN} pasuje &lt;b&gt;tylko&lt;/b&gt; do subdomen</translation>
    </message>
    <message>
        <source>Start live streams at the live edge</source>
        <translation>Rozpoczynaj transmisje na żywo od bieżącego momentu</translation>
    </message>
    <message>
        <source>Choose the stream quality by the cell&apos;s size</source>
        <translation>Dobieraj jakość strumienia do rozmiaru komórki</translation>
    </message>
    <message>
        <source>Sync lock: hold the other videos while one buffers (else leave it out)</source>
        <translation>Blokada synchronizacji: wstrzymuj pozostałe filmy, gdy jeden buforuje (inaczej pomiń go)</translation>
    </message>
    <message>
        <source>Stop decoding the pictures of videos out of sight (sound plays on)</source>
        <translation>Przestań dekodować obraz niewidocznych filmów (dźwięk gra dalej)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>Wzorzec hosta</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>Wzorzec URL</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>Wyrażenie regularne URL</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączony</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>Proces odtwarzacza nieoczekiwanie się zakończył</translation>
    </message>
    <message>
        <source>Could not start a player process</source>
        <translation>Nie można uruchomić procesu odtwarzacza</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>Nie można przetworzyć adresu URL</translation>
    </message>
    <message>
        <source>Stream is offline</source>
        <translation>Transmisja jest offline</translation>
    </message>
    <message>
        <source>Not a media file</source>
        <translation>To nie jest plik multimedialny</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Uszkodzony plik</translation>
    </message>
    <message>
        <source>Unknown or unsupported format</source>
        <translation>Nieznany lub nieobsługiwany format</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>File not readable</source>
        <translation>Nie można odczytać pliku</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Pusty plik</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Nie znaleziono hosta</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Połączenie odrzucone</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>Nie można wczytać multimediów</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>Przekroczono czas buforowania</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>Przekroczono czas wyodrębniania ścieżki</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>Przekroczono czas ustawiania stanu początkowego</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>Nie można zainicjować wideo jako wstrzymanego</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>Wideo zatrzymane przed inicjalizacją</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>Transmisja na żywo zakończona</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>Wideo nieoczekiwanie się zatrzymało</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>Błąd odtwarzacza</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>Przekroczono czas analizy multimediów</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>Błąd analizy multimediów</translation>
    </message>
    <message>
        <source>The media&apos;s description is too large to pass on</source>
        <translation>Opis multimediów jest zbyt duży, aby go przekazać</translation>
    </message>
    <message>
        <source>Video output failed</source>
        <translation>Błąd wyjścia wideo</translation>
    </message>
    <message>
        <source>Message too large for the channel</source>
        <translation>Komunikat jest za duży dla kanału</translation>
    </message>
</context>
<context>
    <name>Video Info</name>
    <message>
        <source>Speed: %L1</source>
        <translation>Prędkość: %L1</translation>
    </message>
    <message>
        <source>Zoom: %L1</source>
        <translation>Powiększenie: %L1</translation>
    </message>
    <message>
        <source>Crop: L%1 T%2 R%3 B%4</source>
        <translation>Przycięcie: L%1 G%2 P%3 D%4</translation>
    </message>
    <message>
        <source>Behind the live edge</source>
        <translation>Opóźnienie względem transmisji na żywo</translation>
    </message>
    <message>
        <source>Offset {OFFSET} s</source>
        <translation>Przesunięcie {OFFSET} s</translation>
    </message>
    <message>
        <source>Offset in the sync lock</source>
        <translation>Przesunięcie w blokadzie synchronizacji</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Playing URL directly</source>
        <translation>Bezpośrednie odtwarzanie URL</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>Przetwarzanie URL przez {RESOLVER_NAME}</translation>
    </message>
    <message>
        <source>Picking URL resolvers</source>
        <translation>Wybieranie ekstraktorów URL</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>Analizowanie multimediów</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>Przygotowywanie wyjścia wideo</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Buforowanie</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inicjalizacja</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>The data folder {path} cannot be written: settings and the log will not be kept.</source>
        <translation>Nie można zapisywać w folderze danych {path}: ustawienia i dziennik nie będą zachowywane.</translation>
    </message>
    <message>
        <source>These files or URLs could not be opened:</source>
        <translation>Nie można otworzyć tych plików lub adresów URL:</translation>
    </message>
    <message>
        <source>Parts of the playlist {path} could not be opened:</source>
        <translation>Nie można otworzyć części listy odtwarzania {path}:</translation>
    </message>
    <message>
        <source>Cannot save snapshot unless all videos are initialized</source>
        <translation>Nie można zapisać migawki, dopóki wszystkie wideo nie zostaną zainicjowane</translation>
    </message>
    <message>
        <source>Cannot load snapshot unless all videos are initialized</source>
        <translation>Nie można wczytać migawki, dopóki wszystkie wideo nie zostaną zainicjowane</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read: the default settings are used and changes will not be kept.</source>
        <translation>Nie można odczytać pliku ustawień {path}: używane są ustawienia domyślne, a zmiany nie będą zachowywane.</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give, and saving settings will rewrite it.</source>
        <translation>Nie można w całości odczytać pliku ustawień {path}: dla brakujących wartości używane są ustawienia domyślne, a zapisanie ustawień nadpisze ten plik.</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give. The file as it was is kept in {copy}.</source>
        <translation>Nie można w całości odczytać pliku ustawień {path}: dla brakujących wartości używane są ustawienia domyślne. Pierwotna wersja pliku została zachowana w {copy}.</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>Nie można wyłączyć jednocześnie ścieżki wideo i dźwięku</translation>
    </message>
    <message>
        <source>This desktop cannot show videos of the driver {DRIVER} in the window: they play with the driver {SOFTWARE}.</source>
        <translation>Ten pulpit nie może wyświetlać w oknie wideo ze sterownikiem „{DRIVER}”: są one odtwarzane ze sterownikiem „{SOFTWARE}”.</translation>
    </message>
</context>
</TS>
