<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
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
        <translation>Licenciado sob</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Traduções</translation>
    </message>
    <message>
        <source>&lt;p&gt;This program is free software, released under the terms of the &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;GNU General Public License version 3&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Este programa é software livre, distribuído sob os termos da &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;Licença Pública Geral GNU, versão 3&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The source code is available at &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</source>
        <translation>&lt;p&gt;O código-fonte está disponível em &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please send any suggestions and bug reports &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;here&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>Envie sugestões e relatórios de bugs &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;aqui&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>Este software foi criado com:</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Header</comment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>versão {APP_VERSION}</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>Entrar no modo individual</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>Sair do modo individual</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>Vídeo anterior</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>Próximo vídeo</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>Reproduzir arquivo anterior</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>Reproduzir próximo arquivo</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Código de tempo</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Posição aleatória</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Próximo quadro</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Quadro anterior</translation>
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
        <translation>Loop aleatório</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>Definir início do loop</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>Definir fim do loop</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>Redefinir loop</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>Repetir um só arquivo</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>Repetir pasta</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>Repetir pasta (aleatório)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Mais lento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Diminuir zoom</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Redefinir zoom</translation>
    </message>
    <message>
        <source>Crop Left +</source>
        <translation>Recortar esquerda +</translation>
    </message>
    <message>
        <source>Crop Left -</source>
        <translation>Recortar esquerda -</translation>
    </message>
    <message>
        <source>Crop Top +</source>
        <translation>Recortar em cima +</translation>
    </message>
    <message>
        <source>Crop Top -</source>
        <translation>Recortar em cima -</translation>
    </message>
    <message>
        <source>Crop Right +</source>
        <translation>Recortar direita +</translation>
    </message>
    <message>
        <source>Crop Right -</source>
        <translation>Recortar direita -</translation>
    </message>
    <message>
        <source>Crop Bottom +</source>
        <translation>Recortar embaixo +</translation>
    </message>
    <message>
        <source>Crop Bottom -</source>
        <translation>Recortar embaixo -</translation>
    </message>
    <message>
        <source>Crop Reset</source>
        <translation>Redefinir recorte</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>Aspecto: preencher</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>Aspecto: esticar</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>Aspecto: nenhum</translation>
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
        <translation>Espelhar horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Espelhar verticalmente</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transpor</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antitranspor</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Sem transformação</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>Sincronizar por porcentagem</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>Sincronizar por código de tempo</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>Qualidade da transmissão</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>Faixa de vídeo</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Recarga automática</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproduzir / Pausar</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>Adicionar URL(s)</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Da área de transferência</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>Playlists recentes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Salvar instantâneo</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Excluir instantâneo</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Carregar instantâneo</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Embaralhar</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>Embaralhar ao carregar</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Linhas primeiro</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Colunas primeiro</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>Ajustar células</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>Tamanho: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>Desativar pausa com clique</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>Desativar busca com a roda</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Abrir playlist</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Salvar playlist</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>Fechar playlist</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>Pular para</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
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
        <translation>Grade</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>Sincronizar posição</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>Sincronizar os outros</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>Configurações da playlist</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Instantâneos</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Modo de áudio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>Desativar vídeo</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>Desativar áudio</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Go to Live</source>
        <translation>Ir para o ao vivo</translation>
    </message>
    <message>
        <source>Make Featured</source>
        <translation>Destacar</translation>
    </message>
    <message>
        <source>Sync Lock</source>
        <translation>Trava de sincronia</translation>
    </message>
    <message>
        <source>Set Offset Here</source>
        <translation>Definir deslocamento aqui</translation>
    </message>
    <message>
        <source>Set Offset…</source>
        <translation>Definir deslocamento…</translation>
    </message>
    <message>
        <source>Featured Layout</source>
        <translation>Layout em destaque</translation>
    </message>
    <message>
        <source>Solo Audio</source>
        <translation>Áudio solo</translation>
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
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>Dolby Surround</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Fones de ouvido</translation>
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
        <translation>Aumentar volume</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ativar som</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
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
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>Mídia</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>File formats</comment>
        <translation>Áudio</translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>Esquemas de URL suportados: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>Sites suportados: {SERVICES}</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>Adicionar URL(s)</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>Inserir código de tempo</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>Abrir playlist</translation>
    </message>
    <message>
        <source>Tesselo Playlists</source>
        <comment>File format</comment>
        <translation>Playlists do Tesselo</translation>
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
        <translation>Deseja salvar a playlist?</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>Deseja substituir {FILE_NAME}?</translation>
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
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>Renomear vídeo</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>Selecionar cor</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>Salvar playlist</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>Definir recarga automática</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Rows:</source>
        <translation>Linhas:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colunas:</translation>
    </message>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>Definir tamanho da grade</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Set Offset</source>
        <comment>Header</comment>
        <translation>Definir deslocamento</translation>
    </message>
    <message>
        <source>Offset (ms):</source>
        <translation>Deslocamento (ms):</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>&lt;p&gt;VLC player is required!&lt;/p&gt;</source>
        <translation>&lt;p&gt;O reprodutor VLC é necessário!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Visite o &lt;a href=&quot;{VLC_URL}&quot;&gt;site oficial do VLC&lt;/a&gt; para saber como instalá-lo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>Nenhuma URL válida encontrada!</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>Nenhuma URL ou arquivo válido encontrado!</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>Nenhum arquivo ou URL suportado!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Arquivo não encontrado!</translation>
    </message>
    <message>
        <source>Cannot read the playlist!</source>
        <translation>Não foi possível ler a playlist!</translation>
    </message>
    <message>
        <source>The playlist is too large to open!</source>
        <translation>A playlist é grande demais para ser aberta!</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>Formato de playlist inválido!</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>Playlist vazia ou inválida!</translation>
    </message>
    <message>
        <source>Cannot save the playlist!</source>
        <translation>Não foi possível salvar a playlist!</translation>
    </message>
    <message>
        <source>Cannot save the settings!</source>
        <translation>Não foi possível salvar as configurações!</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>O arquivo de log não existe!</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuração</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Exceção não tratada</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;O programa foi encerrado devido a uma exceção não tratada!&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Considere enviar um relatório de bug para o &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;rastreador de bugs&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar para a área de transferência</translation>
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
            <numerusform>O sistema não permite que este programa abra mais arquivos: %n vídeo não foi adicionado.</numerusform>
            <numerusform>O sistema não permite que este programa abra mais arquivos: %n vídeos não foram adicionados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %1 videos can be open at once (Settings, Player): %n video(s) were not added.</source>
        <translation>
            <numerusform>No máximo %1 vídeos podem ficar abertos ao mesmo tempo (Configurações, Reprodutor): %n vídeo não foi adicionado.</numerusform>
            <numerusform>No máximo %1 vídeos podem ficar abertos ao mesmo tempo (Configurações, Reprodutor): %n vídeos não foram adicionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>No more videos can be added now: the system refused (%1).</source>
        <translation>Não é possível adicionar mais vídeos agora: o sistema recusou (%1).</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>Arraste e solte arquivos de mídia ou URLs aqui</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Rows First</source>
        <translation>Linhas primeiro</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Colunas primeiro</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Preencher</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Esticar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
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
        <translation>Espelhar horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Espelhar verticalmente</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transpor</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antitranspor</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Sem transformação</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>Um só arquivo</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>Pasta (aleatório)</translation>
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
        <translation>Fictício</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Código de tempo</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direto</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reprodutor</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Padrões</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Transmissão</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>Pausar vídeos em segundo plano no modo individual</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>Pausar vídeos ao minimizar</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>Desativar a proteção de tela durante a reprodução</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>Permitir apenas uma instância</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Remember the window&apos;s size and place between starts</source>
        <translation>Lembrar o tamanho e a posição da janela entre as sessões</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>Mostrar borda da sobreposição no vídeo ativo</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>Ativar lista de recentes, tamanho máximo</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>Ocultar a sobreposição após um tempo</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>Ocultar o mouse após um tempo</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>Salvar a posição e o tamanho da janela</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>Salvar a posição de reprodução dos vídeos</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>Salvar o estado reproduzindo / pausado dos vídeos</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>Avisar sobre alterações não salvas</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>Desativar pausa com clique esquerdo</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>Desativar busca com a roda do mouse</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>Ajustar células da grade</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>Embaralhar ao carregar</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>Iniciar em posição aleatória</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Sem som</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>Limitar o tamanho do arquivo de log</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>Sobreposição opaca (corrige tela preta)</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>Simular invisibilidade da sobreposição (corrige sobreposição acima de outras janelas)</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Tipo de padrão</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>Resolvedor</translation>
    </message>
    <message>
        <source>Not a valid regular expression: %1</source>
        <translation>Expressão regular inválida: %1</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Abrir arquivo de log</translation>
    </message>
    <message>
        <source>The resolver pattern &quot;%1&quot; is not a valid regular expression: %2</source>
        <translation>O padrão de resolvedor “%1” não é uma expressão regular válida: %2</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>(itens)</translation>
    </message>
    <message>
        <source>Most videos open at once</source>
        <translation>Máximo de vídeos abertos ao mesmo tempo</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(vídeos)</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>Tempos limite</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>Tempo limite de inicialização do vídeo</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>Modo de sincronização de posição</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>Modo da grade</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Tamanho da grade</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>Modo de aspecto</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformação</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>Modo de repetição</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Modo de áudio</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>Vídeos transmitidos</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>Qualidade da transmissão</translation>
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
        <translation>Resolvedor de URL prioritário</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>Padrões de prioridade dos resolvedores</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>Sintaxe de curingas</translation>
    </message>
    <message>
        <source>The asterisk</source>
        <translation>O asterisco</translation>
    </message>
    <message>
        <source>* matches zero or more characters.</source>
        <translation>* corresponde a zero ou mais caracteres.</translation>
    </message>
    <message>
        <source>The question mark</source>
        <translation>O ponto de interrogação</translation>
    </message>
    <message>
        <source>? matches exactly one character.</source>
        <translation>? corresponde a exatamente um caractere.</translation>
    </message>
    <message>
        <source>For Host Wildcard only:</source>
        <translation>Somente para curinga de host:</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>Tamanho do arquivo de log</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>Arquivos de log a manter</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>Níveis de log</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Nível de log</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>Nível de log (VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>Decodificador de vídeo</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>Vídeos por processo</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>Opções do VLC</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>referência</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Experimental</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Pior</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>Melhor (somente áudio)</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>Pior (somente áudio)</translation>
    </message>
    <message>
        <source>If you have a handful of free time and a desire to support this project, please &lt;a href=&quot;{URL}&quot;&gt;help with the translation&lt;/a&gt;. No coding skills or special software is required!</source>
        <translation>Se você tiver um pouco de tempo livre e quiser apoiar este projeto, &lt;a href=&quot;{URL}&quot;&gt;ajude com a tradução&lt;/a&gt;. Não é preciso saber programar nem ter nenhum software especial!</translation>
    </message>
    <message>
        <source>Use {RESOLVER} for HLS streams when possible</source>
        <translation>Usar o {RESOLVER} para transmissões HLS quando possível</translation>
    </message>
    <message>
        <source>{PATTERN} will match both {DOMAIN} and {SUBDOMAIN}</source>
        <translation>{PATTERN} corresponderá tanto a {DOMAIN} quanto a {SUBDOMAIN}</translation>
    </message>
    <message>
        <source>{PATTERN} will match subdomains &lt;b&gt;only&lt;/b&gt;</source>
        <translation>{PATTERN} corresponderá &lt;b&gt;somente&lt;/b&gt; a subdomínios</translation>
    </message>
    <message>
        <source>Start live streams at the live edge</source>
        <translation>Iniciar transmissões ao vivo no ponto mais recente</translation>
    </message>
    <message>
        <source>Choose the stream quality by the cell&apos;s size</source>
        <translation>Escolher a qualidade da transmissão pelo tamanho da célula</translation>
    </message>
    <message>
        <source>Sync lock: hold the other videos while one buffers (else leave it out)</source>
        <translation>Trava de sincronia: pausar os outros vídeos enquanto um carrega o buffer (senão, deixá-lo de fora)</translation>
    </message>
    <message>
        <source>Stop decoding the pictures of videos out of sight (sound plays on)</source>
        <translation>Parar de decodificar as imagens dos vídeos fora de vista (o som continua)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>Curinga de host</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>Curinga de URL</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>Expressão regular de URL</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>O processo do reprodutor terminou inesperadamente</translation>
    </message>
    <message>
        <source>Could not start a player process</source>
        <translation>Não foi possível iniciar um processo do reprodutor</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>Falha ao resolver a URL</translation>
    </message>
    <message>
        <source>Stream is offline</source>
        <translation>Transmissão offline</translation>
    </message>
    <message>
        <source>Not a media file</source>
        <translation>Não é um arquivo de mídia</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Arquivo danificado</translation>
    </message>
    <message>
        <source>Unknown or unsupported format</source>
        <translation>Formato desconhecido ou não suportado</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>File not readable</source>
        <translation>Arquivo ilegível</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Arquivo vazio</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Host não encontrado</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Conexão recusada</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>Falha ao carregar a mídia</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>Tempo limite de buffer esgotado</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>Tempo esgotado ao extrair a faixa</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>Tempo esgotado ao definir o estado inicial</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>O vídeo não conseguiu iniciar pausado</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>O vídeo parou antes de inicializar</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>Transmissão ao vivo encerrada</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>O vídeo parou inesperadamente</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>Erro do reprodutor</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>Tempo esgotado ao analisar a mídia</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>Falha ao analisar a mídia</translation>
    </message>
    <message>
        <source>The media&apos;s description is too large to pass on</source>
        <translation>A descrição da mídia é grande demais para ser repassada</translation>
    </message>
    <message>
        <source>Video output failed</source>
        <translation>Falha na saída de vídeo</translation>
    </message>
    <message>
        <source>Message too large for the channel</source>
        <translation>Mensagem grande demais para o canal</translation>
    </message>
</context>
<context>
    <name>Video Info</name>
    <message>
        <source>Speed: %L1</source>
        <translation>Velocidade: %L1</translation>
    </message>
    <message>
        <source>Zoom: %L1</source>
        <translation>Zoom: %L1</translation>
    </message>
    <message>
        <source>Crop: L%1 T%2 R%3 B%4</source>
        <translation>Recorte: Esq %1 Sup %2 Dir %3 Inf %4</translation>
    </message>
    <message>
        <source>Behind the live edge</source>
        <translation>Atraso em relação ao ao vivo</translation>
    </message>
    <message>
        <source>Offset {OFFSET} s</source>
        <translation>Deslocamento {OFFSET} s</translation>
    </message>
    <message>
        <source>Offset in the sync lock</source>
        <translation>Deslocamento na trava de sincronia</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Playing URL directly</source>
        <translation>Reproduzindo a URL diretamente</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>Resolvendo a URL via {RESOLVER_NAME}</translation>
    </message>
    <message>
        <source>Picking URL resolvers</source>
        <translation>Escolhendo resolvedores de URL</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>Analisando a mídia</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>Preparando a saída de vídeo</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Carregando buffer</translation>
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
        <translation>Não é possível gravar na pasta de dados {path}: as configurações e o log não serão mantidos.</translation>
    </message>
    <message>
        <source>These files or URLs could not be opened:</source>
        <translation>Não foi possível abrir estes arquivos ou URLs:</translation>
    </message>
    <message>
        <source>Parts of the playlist {path} could not be opened:</source>
        <translation>Não foi possível abrir partes da playlist {path}:</translation>
    </message>
    <message>
        <source>Cannot save snapshot unless all videos are initialized</source>
        <translation>Não é possível salvar o instantâneo até que todos os vídeos estejam inicializados</translation>
    </message>
    <message>
        <source>Cannot load snapshot unless all videos are initialized</source>
        <translation>Não é possível carregar o instantâneo até que todos os vídeos estejam inicializados</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read: the default settings are used and changes will not be kept.</source>
        <translation>Não é possível ler o arquivo de configurações {path}: as configurações padrão serão usadas e as alterações não serão mantidas.</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give, and saving settings will rewrite it.</source>
        <translation>O arquivo de configurações {path} não pôde ser lido por completo: as configurações padrão são usadas no que não pôde ser lido, e salvar as configurações o regravará.</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give. The file as it was is kept in {copy}.</source>
        <translation>O arquivo de configurações {path} não pôde ser lido por completo: as configurações padrão são usadas no que não pôde ser lido. O arquivo original foi mantido em {copy}.</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>Não é possível desativar as faixas de vídeo e de áudio ao mesmo tempo</translation>
    </message>
    <message>
        <source>This desktop cannot show videos of the driver {DRIVER} in the window: they play with the driver {SOFTWARE}.</source>
        <translation>Esta área de trabalho não consegue exibir na janela vídeos do driver {DRIVER}: eles são reproduzidos com o driver {SOFTWARE}.</translation>
    </message>
</context>
</TS>
