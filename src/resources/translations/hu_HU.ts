<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licensed under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;This program is free software, released under the terms of the &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;GNU General Public License version 3&lt;/a&gt;.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The source code is available at &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please send any suggestions and bug reports &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;here&lt;/a&gt;.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+5s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+15s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+30s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-5s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-15s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-30s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Left +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Left -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Top +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Top -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Right +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Right -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Bottom +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Bottom -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Audio Volume</name>
    <message>
        <source>Increase Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>All</source>
        <comment>File formats</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>File formats</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tesselo Playlists</source>
        <comment>File format</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>&lt;p&gt;VLC player is required!&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the playlist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The playlist is too large to open!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the playlist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Grid Size</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message numerus="yes">
        <source>The system allows this program no more open files: %n video(s) were not added.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %1 videos can be open at once (Settings, Player): %n video(s) were not added.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No more videos can be added now: the system refused (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Rows First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware SP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember the window&apos;s size and place between starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid regular expression: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The resolver pattern &quot;%1&quot; is not a valid regular expression: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(items)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most videos open at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The asterisk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* matches zero or more characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The question mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>? matches exactly one character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For Host Wildcard only:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you have a handful of free time and a desire to support this project, please &lt;a href=&quot;{URL}&quot;&gt;help with the translation&lt;/a&gt;. No coding skills or special software is required!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use {RESOLVER} for HLS streams when possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{PATTERN} will match both {DOMAIN} and {SUBDOMAIN}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{PATTERN} will match subdomains &lt;b&gt;only&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start a player process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream is offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a media file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown or unsupported format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not readable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The media&apos;s description is too large to pass on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video output failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message too large for the channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Video Info</name>
    <message>
        <source>Speed: %L1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom: %L1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop: L%1 T%2 R%3 B%4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Playing URL directly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picking URL resolvers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>The data folder {path} cannot be written: settings and the log will not be kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files or URLs could not be opened:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts of the playlist {path} could not be opened:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save snapshot unless all videos are initialized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load snapshot unless all videos are initialized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read: the default settings are used and changes will not be kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give, and saving settings will rewrite it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give. The file as it was is kept in {copy}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop cannot show videos of the driver {DRIVER} in the window: they play with the driver {SOFTWARE}.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
