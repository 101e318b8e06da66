<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Core</source>
        <translation>Núcleo</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotecas</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Licensed under</source>
        <translation>Bajo licencia</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Traducciones</translation>
    </message>
    <message>
        <source>&lt;p&gt;This program is free software, released under the terms of the &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;GNU General Public License version 3&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Este programa es software libre, publicado bajo los términos de la &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;Licencia Pública General de GNU, versión 3&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The source code is available at &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</source>
        <translation>&lt;p&gt;El código fuente está disponible en &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please send any suggestions and bug reports &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;here&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>Envíe sus sugerencias e informes de errores &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;aquí&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>Este software se ha creado con:</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Header</comment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>versión {APP_VERSION}</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>Activar modo individual</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>Salir del modo individual</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>Vídeo anterior</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>Vídeo siguiente</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>Reproducir archivo anterior</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>Reproducir archivo siguiente</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Código de tiempo</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Posición aleatoria</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Fotograma siguiente</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Fotograma anterior</translation>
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
        <translation>Bucle aleatorio</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>Fijar inicio del bucle</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>Fijar fin del bucle</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>Restablecer bucle</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>Repetir un solo archivo</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>Repetir carpeta</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>Repetir carpeta (aleatorio)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Restablecer zoom</translation>
    </message>
    <message>
        <source>Crop Left +</source>
        <translation>Recortar izquierda +</translation>
    </message>
    <message>
        <source>Crop Left -</source>
        <translation>Recortar izquierda -</translation>
    </message>
    <message>
        <source>Crop Top +</source>
        <translation>Recortar arriba +</translation>
    </message>
    <message>
        <source>Crop Top -</source>
        <translation>Recortar arriba -</translation>
    </message>
    <message>
        <source>Crop Right +</source>
        <translation>Recortar derecha +</translation>
    </message>
    <message>
        <source>Crop Right -</source>
        <translation>Recortar derecha -</translation>
    </message>
    <message>
        <source>Crop Bottom +</source>
        <translation>Recortar abajo +</translation>
    </message>
    <message>
        <source>Crop Bottom -</source>
        <translation>Recortar abajo -</translation>
    </message>
    <message>
        <source>Crop Reset</source>
        <translation>Restablecer recorte</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>Aspecto: rellenar</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>Aspecto: estirar</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>Aspecto: ninguno</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Girar 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Girar 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Girar 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transponer</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antitransponer</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Sin transformación</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>Sincronizar por porcentaje</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>Sincronizar por código de tiempo</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>Calidad de transmisión</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>Pista de vídeo</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Pista de audio</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Recarga automática</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproducir / Pausa</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>Añadir URL</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Desde el portapapeles</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>Listas de reproducción recientes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Guardar instantánea</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Eliminar instantánea</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Cargar instantánea</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mezclar</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>Mezclar al cargar</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Filas primero</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Columnas primero</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>Ajustar celdas</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>Tamaño: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>Desactivar pausa con clic</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>Desactivar salto con la rueda</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Abrir lista de reproducción</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Guardar lista de reproducción</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>Cerrar lista de reproducción</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>Saltar a</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[TODOS]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>Sincronizar posición</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>Sincronizar los demás</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>Configuración de la lista de reproducción</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Instantáneas</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Modo de audio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>Desactivar vídeo</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>Desactivar audio</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Borrar lista</translation>
    </message>
    <message>
        <source>Go to Live</source>
        <translation>Ir al directo</translation>
    </message>
    <message>
        <source>Make Featured</source>
        <translation>Destacar</translation>
    </message>
    <message>
        <source>Sync Lock</source>
        <translation>Bloqueo de sincronía</translation>
    </message>
    <message>
        <source>Set Offset Here</source>
        <translation>Fijar desfase aquí</translation>
    </message>
    <message>
        <source>Set Offset…</source>
        <translation>Fijar desfase…</translation>
    </message>
    <message>
        <source>Featured Layout</source>
        <translation>Diseño destacado</translation>
    </message>
    <message>
        <source>Solo Audio</source>
        <translation>Audio en solitario</translation>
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
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>Estéreo invertido</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>Dolby Surround</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Auriculares</translation>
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
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar sonido</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>All</source>
        <comment>File formats</comment>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>Vídeo</translation>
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
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>Esquemas de URL admitidos: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>Sitios admitidos: {SERVICES}</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>Añadir URL</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>Introducir código de tiempo</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>Abrir lista de reproducción</translation>
    </message>
    <message>
        <source>Tesselo Playlists</source>
        <comment>File format</comment>
        <translation>Listas de reproducción de Tesselo</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>¿Desea guardar la lista de reproducción?</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>¿Desea sobrescribir {FILE_NAME}?</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Lista de reproducción</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>Cambiar nombre del vídeo</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>Seleccionar color</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>Guardar lista de reproducción</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>Establecer recarga automática</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Rows:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Columnas:</translation>
    </message>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>Establecer tamaño de la cuadrícula</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Set Offset</source>
        <comment>Header</comment>
        <translation>Fijar desfase</translation>
    </message>
    <message>
        <source>Offset (ms):</source>
        <translation>Desfase (ms):</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>&lt;p&gt;VLC player is required!&lt;/p&gt;</source>
        <translation>&lt;p&gt;¡Se necesita el reproductor VLC!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Visite el &lt;a href=&quot;{VLC_URL}&quot;&gt;sitio oficial de VLC&lt;/a&gt; para ver cómo instalarlo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>¡No se han encontrado URL válidas!</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>¡No se han encontrado URL ni archivos válidos!</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>¡No hay archivos ni URL compatibles!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>¡No se ha encontrado el archivo!</translation>
    </message>
    <message>
        <source>Cannot read the playlist!</source>
        <translation>¡No se puede leer la lista de reproducción!</translation>
    </message>
    <message>
        <source>The playlist is too large to open!</source>
        <translation>¡La lista de reproducción es demasiado grande para abrirla!</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>¡Formato de lista de reproducción no válido!</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>¡Lista de reproducción vacía o no válida!</translation>
    </message>
    <message>
        <source>Cannot save the playlist!</source>
        <translation>¡No se puede guardar la lista de reproducción!</translation>
    </message>
    <message>
        <source>Cannot save the settings!</source>
        <translation>¡No se puede guardar la configuración!</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>¡El archivo de registro no existe!</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Excepción no controlada</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;¡El programa ha terminado por una excepción no controlada!&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Considere enviar un informe de error al &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;gestor de incidencias&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
</context>
<context>
    <name>Grid Size</name>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message numerus="yes">
        <source>The system allows this program no more open files: %n video(s) were not added.</source>
        <translation>
            <numerusform>El sistema no permite a este programa abrir más archivos: no se ha añadido %n vídeo.</numerusform>
            <numerusform>El sistema no permite a este programa abrir más archivos: no se han añadido %n vídeos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %1 videos can be open at once (Settings, Player): %n video(s) were not added.</source>
        <translation>
            <numerusform>Se pueden abrir como máximo %1 vídeos a la vez (Configuración, Reproductor): no se ha añadido %n vídeo.</numerusform>
            <numerusform>Se pueden abrir como máximo %1 vídeos a la vez (Configuración, Reproductor): no se han añadido %n vídeos.</numerusform>
        </translation>
    </message>
    <message>
        <source>No more videos can be added now: the system refused (%1).</source>
        <translation>No se pueden añadir más vídeos ahora: el sistema lo ha rechazado (%1).</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>Arrastre y suelte aquí archivos multimedia o URL</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Rows First</source>
        <translation>Filas primero</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Columnas primero</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Girar 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Girar 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Girar 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transponer</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antitransponer</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Sin transformación</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>Un solo archivo</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>Carpeta (aleatorio)</translation>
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
        <translation>Ficticio</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Código de tiempo</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Directo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reproductor</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predeterminados</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>Pausar los vídeos de fondo en modo individual</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>Pausar los vídeos al minimizar</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>Desactivar el protector de pantalla durante la reproducción</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>Permitir solo una instancia</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Remember the window&apos;s size and place between starts</source>
        <translation>Recordar el tamaño y la posición de la ventana entre sesiones</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>Mostrar el borde de la superposición en el vídeo activo</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>Activar lista de recientes, tamaño máximo</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>Ocultar la superposición tras un tiempo</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>Ocultar el ratón tras un tiempo</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>Guardar la posición y el tamaño de la ventana</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>Guardar la posición de reproducción de los vídeos</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>Guardar el estado de reproducción / pausa de los vídeos</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>Avisar de cambios sin guardar</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>Desactivar pausa con clic izquierdo</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>Desactivar salto con la rueda del ratón</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>Ajustar celdas de la cuadrícula</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>Mezclar al cargar</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>Empezar en una posición aleatoria</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Silenciado</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>Limitar el tamaño del archivo de registro</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>Superposición opaca (corrige la pantalla negra)</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>Simular invisibilidad de la superposición (corrige la superposición sobre otras ventanas)</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Tipo de patrón</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>Resolutor</translation>
    </message>
    <message>
        <source>Not a valid regular expression: %1</source>
        <translation>Expresión regular no válida: %1</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Abrir archivo de registro</translation>
    </message>
    <message>
        <source>The resolver pattern &quot;%1&quot; is not a valid regular expression: %2</source>
        <translation>El patrón de resolutor «%1» no es una expresión regular válida: %2</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>(elementos)</translation>
    </message>
    <message>
        <source>Most videos open at once</source>
        <translation>Máximo de vídeos abiertos a la vez</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(vídeos)</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>Tiempos de espera</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>Tiempo de espera de inicialización del vídeo</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>Modo de sincronización de posición</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>Modo de cuadrícula</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Tamaño de la cuadrícula</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>Modo de aspecto</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformación</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>Modo de repetición</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Modo de audio</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>Transmisiones de vídeo</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>Calidad de transmisión</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>Intervalo de recarga automática</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>Resolutor de URL prioritario</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>Patrones de prioridad de resolutores</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>Sintaxis de comodines</translation>
    </message>
    <message>
        <source>The asterisk</source>
        <translation>El asterisco</translation>
    </message>
    <message>
        <source>* matches zero or more characters.</source>
        <translation>* coincide con cero o más caracteres.</translation>
    </message>
    <message>
        <source>The question mark</source>
        <translation>El signo de interrogación</translation>
    </message>
    <message>
        <source>? matches exactly one character.</source>
        <translation>? coincide exactamente con un carácter.</translation>
    </message>
    <message>
        <source>For Host Wildcard only:</source>
        <translation>Solo para comodín de host:</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>Tamaño del archivo de registro</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>Archivos de registro que conservar</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>Niveles de registro</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Nivel de registro</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>Nivel de registro (VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>Descodificador de vídeo</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>Vídeos por proceso</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>Opciones de VLC</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>referencia</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Experimental</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Peor</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>Mejor (solo audio)</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>Peor (solo audio)</translation>
    </message>
    <message>
        <source>If you have a handful of free time and a desire to support this project, please &lt;a href=&quot;{URL}&quot;&gt;help with the translation&lt;/a&gt;. No coding skills or special software is required!</source>
        <translation>Si tiene un poco de tiempo libre y ganas de apoyar este proyecto, &lt;a href=&quot;{URL}&quot;&gt;ayude con la traducción&lt;/a&gt;. ¡No se necesitan conocimientos de programación ni software especial!</translation>
    </message>
    <message>
        <source>Use {RESOLVER} for HLS streams when possible</source>
        <translation>Usar {RESOLVER} para transmisiones HLS cuando sea posible</translation>
    </message>
    <message>
        <source>{PATTERN} will match both {DOMAIN} and {SUBDOMAIN}</source>
        <translation>{PATTERN} coincidirá tanto con {DOMAIN} como con {SUBDOMAIN}</translation>
    </message>
    <message>
        <source>{PATTERN} will match subdomains &lt;b&gt;only&lt;/b&gt;</source>
        <translation>{PATTERN} coincidirá &lt;b&gt;solo&lt;/b&gt; con subdominios</translation>
    </message>
    <message>
        <source>Start live streams at the live edge</source>
        <translation>Iniciar las emisiones en directo en el momento actual</translation>
    </message>
    <message>
        <source>Choose the stream quality by the cell&apos;s size</source>
        <translation>Elegir la calidad de la transmisión según el tamaño de la celda</translation>
    </message>
    <message>
        <source>Sync lock: hold the other videos while one buffers (else leave it out)</source>
        <translation>Bloqueo de sincronía: detener los demás vídeos mientras uno carga el búfer (si no, dejarlo fuera)</translation>
    </message>
    <message>
        <source>Stop decoding the pictures of videos out of sight (sound plays on)</source>
        <translation>Dejar de descodificar las imágenes de los vídeos que no se ven (el sonido sigue)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>Comodín de host</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>Comodín de URL</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>Expresión regular de URL</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>El proceso del reproductor se cerró inesperadamente</translation>
    </message>
    <message>
        <source>Could not start a player process</source>
        <translation>No se pudo iniciar un proceso del reproductor</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>Error al resolver la URL</translation>
    </message>
    <message>
        <source>Stream is offline</source>
        <translation>Transmisión sin conexión</translation>
    </message>
    <message>
        <source>Not a media file</source>
        <translation>No es un archivo multimedia</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Archivo dañado</translation>
    </message>
    <message>
        <source>Unknown or unsupported format</source>
        <translation>Formato desconocido o no compatible</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>File not readable</source>
        <translation>Archivo no legible</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Archivo vacío</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Host no encontrado</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Conexión rechazada</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>Error al cargar el medio</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>Tiempo de espera del búfer agotado</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>Tiempo agotado al extraer la pista</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>Tiempo agotado al fijar el estado inicial</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>El vídeo no pudo iniciarse en pausa</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>El vídeo se detuvo antes de iniciarse</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>La transmisión en directo ha terminado</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>El vídeo se detuvo inesperadamente</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>Error del reproductor</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>Tiempo agotado al analizar el medio</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>Error al analizar el medio</translation>
    </message>
    <message>
        <source>The media&apos;s description is too large to pass on</source>
        <translation>La descripción del medio es demasiado grande para enviarla</translation>
    </message>
    <message>
        <source>Video output failed</source>
        <translation>Error en la salida de vídeo</translation>
    </message>
    <message>
        <source>Message too large for the channel</source>
        <translation>Mensaje demasiado grande para el canal</translation>
    </message>
</context>
<context>
    <name>Video Info</name>
    <message>
        <source>Speed: %L1</source>
        <translation>Velocidad: %L1</translation>
    </message>
    <message>
        <source>Zoom: %L1</source>
        <translation>Zoom: %L1</translation>
    </message>
    <message>
        <source>Crop: L%1 T%2 R%3 B%4</source>
        <translation>Recorte: Izq %1 Sup %2 Der %3 Inf %4</translation>
    </message>
    <message>
        <source>Behind the live edge</source>
        <translation>Retraso respecto al directo</translation>
    </message>
    <message>
        <source>Offset {OFFSET} s</source>
        <translation>Desfase {OFFSET} s</translation>
    </message>
    <message>
        <source>Offset in the sync lock</source>
        <translation>Desfase en el bloqueo de sincronía</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Playing URL directly</source>
        <translation>Reproduciendo la URL directamente</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>Resolviendo la URL con {RESOLVER_NAME}</translation>
    </message>
    <message>
        <source>Picking URL resolvers</source>
        <translation>Eligiendo resolutores de URL</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>Analizando el medio</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>Preparando la salida de vídeo</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Almacenando en búfer</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inicializando</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>The data folder {path} cannot be written: settings and the log will not be kept.</source>
        <translation>No se puede escribir en la carpeta de datos {path}: la configuración y el registro no se conservarán.</translation>
    </message>
    <message>
        <source>These files or URLs could not be opened:</source>
        <translation>No se han podido abrir estos archivos o URL:</translation>
    </message>
    <message>
        <source>Parts of the playlist {path} could not be opened:</source>
        <translation>No se han podido abrir partes de la lista de reproducción {path}:</translation>
    </message>
    <message>
        <source>Cannot save snapshot unless all videos are initialized</source>
        <translation>No se puede guardar la instantánea hasta que todos los vídeos estén inicializados</translation>
    </message>
    <message>
        <source>Cannot load snapshot unless all videos are initialized</source>
        <translation>No se puede cargar la instantánea hasta que todos los vídeos estén inicializados</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read: the default settings are used and changes will not be kept.</source>
        <translation>No se puede leer el archivo de configuración {path}: se usa la configuración predeterminada y los cambios no se conservarán.</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give, and saving settings will rewrite it.</source>
        <translation>El archivo de configuración {path} no se puede leer entero: se usan los valores predeterminados para lo que no se ha podido leer, y al guardar la configuración se reescribirá.</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give. The file as it was is kept in {copy}.</source>
        <translation>El archivo de configuración {path} no se puede leer entero: se usan los valores predeterminados para lo que no se ha podido leer. Se conserva una copia del archivo original en {copy}.</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>No se pueden desactivar a la vez las pistas de vídeo y de audio</translation>
    </message>
    <message>
        <source>This desktop cannot show videos of the driver {DRIVER} in the window: they play with the driver {SOFTWARE}.</source>
        <translation>Este escritorio no puede mostrar en la ventana los vídeos del controlador {DRIVER}: se reproducen con el controlador {SOFTWARE}.</translation>
    </message>
</context>
</TS>
