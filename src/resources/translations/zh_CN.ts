<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Core</source>
        <translation>核心</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>库</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>Licensed under</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>&lt;p&gt;This program is free software, released under the terms of the &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;GNU General Public License version 3&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;本程序是自由软件，依据 &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;GNU 通用公共许可证第 3 版&lt;/a&gt;的条款发布。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The source code is available at &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</source>
        <translation>&lt;p&gt;源代码可在 &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt; 获取。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please send any suggestions and bug reports &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;here&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>如有任何建议或错误报告，请&lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;在此提交&lt;/a&gt;。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>本软件基于以下组件构建：</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Header</comment>
        <translation>关于</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>版本 {APP_VERSION}</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>进入单画面模式</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>退出单画面模式</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>上一个视频</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>下一个视频</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>播放上一个文件</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>播放下一个文件</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>时间码</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机位置</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>下一帧</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>上一帧</translation>
    </message>
    <message>
        <source>+5s</source>
        <translation>+5秒</translation>
    </message>
    <message>
        <source>+15s</source>
        <translation>+15秒</translation>
    </message>
    <message>
        <source>+30s</source>
        <translation>+30秒</translation>
    </message>
    <message>
        <source>-5s</source>
        <translation>-5秒</translation>
    </message>
    <message>
        <source>-15s</source>
        <translation>-15秒</translation>
    </message>
    <message>
        <source>-30s</source>
        <translation>-30秒</translation>
    </message>
    <message>
        <source>Random Loop</source>
        <translation>随机循环</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>设置循环起点</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>设置循环终点</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>重置循环</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>重复单个文件</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>重复文件夹</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>重复文件夹（随机）</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>减速</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常速度</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>重置缩放</translation>
    </message>
    <message>
        <source>Crop Left +</source>
        <translation>裁剪左侧 +</translation>
    </message>
    <message>
        <source>Crop Left -</source>
        <translation>裁剪左侧 -</translation>
    </message>
    <message>
        <source>Crop Top +</source>
        <translation>裁剪顶部 +</translation>
    </message>
    <message>
        <source>Crop Top -</source>
        <translation>裁剪顶部 -</translation>
    </message>
    <message>
        <source>Crop Right +</source>
        <translation>裁剪右侧 +</translation>
    </message>
    <message>
        <source>Crop Right -</source>
        <translation>裁剪右侧 -</translation>
    </message>
    <message>
        <source>Crop Bottom +</source>
        <translation>裁剪底部 +</translation>
    </message>
    <message>
        <source>Crop Bottom -</source>
        <translation>裁剪底部 -</translation>
    </message>
    <message>
        <source>Crop Reset</source>
        <translation>重置裁剪</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>原始比例</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>旋转 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>旋转 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>旋转 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>转置</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>反转置</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>无变换</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>按百分比同步</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>按时间码同步</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>流媒体质量</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>视频轨道</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音频轨道</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>自动重新加载</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>添加 URL</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>从剪贴板</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近播放</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>最近的播放列表</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>保存快照</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>删除快照</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>加载快照</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>随机排列</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>加载时随机排列</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>行优先</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>列优先</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>自适应单元格</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>大小：%v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>禁用单击暂停</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>禁用滚轮跳转</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>打开播放列表</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>保存播放列表</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>关闭播放列表</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>跳转到</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>画面比例</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>变换</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[全部]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>跳转同步</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>同步其他视频</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>播放列表设置</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>声道模式</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>播放控制</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>禁用视频</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>禁用音频</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Go to Live</source>
        <translation>转到直播</translation>
    </message>
    <message>
        <source>Make Featured</source>
        <translation>设为主画面</translation>
    </message>
    <message>
        <source>Sync Lock</source>
        <translation>同步锁定</translation>
    </message>
    <message>
        <source>Set Offset Here</source>
        <translation>在此设置偏移</translation>
    </message>
    <message>
        <source>Set Offset…</source>
        <translation>设置偏移…</translation>
    </message>
    <message>
        <source>Featured Layout</source>
        <translation>主画面布局</translation>
    </message>
    <message>
        <source>Solo Audio</source>
        <translation>独奏音频</translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>反转立体声</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左声道</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右声道</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>Dolby Surround</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>耳机</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>单声道</translation>
    </message>
</context>
<context>
    <name>Audio Volume</name>
    <message>
        <source>Increase Volume</source>
        <translation>增大音量</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>减小音量</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n分钟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>All</source>
        <comment>File formats</comment>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>媒体文件</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>视频文件</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>File formats</comment>
        <translation>音频文件</translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>支持的 URL 协议：{SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>支持的网站：{SERVICES}</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>添加 URL</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>输入时间码</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>打开播放列表</translation>
    </message>
    <message>
        <source>Tesselo Playlists</source>
        <comment>File format</comment>
        <translation>Tesselo 播放列表</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>是否保存播放列表？</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>是否覆盖 {FILE_NAME}？</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>播放列表</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>重命名视频</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>保存播放列表</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>设置自动重新加载间隔</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Rows:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>设置网格大小</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Set Offset</source>
        <comment>Header</comment>
        <translation>设置偏移</translation>
    </message>
    <message>
        <source>Offset (ms):</source>
        <translation>偏移（毫秒）：</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>&lt;p&gt;VLC player is required!&lt;/p&gt;</source>
        <translation>&lt;p&gt;需要安装 VLC 播放器！&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;请访问 &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC 官方网站&lt;/a&gt;了解安装方法。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>未找到有效的 URL！</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>未找到有效的 URL 或文件！</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>没有受支持的文件或 URL！</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>找不到文件！</translation>
    </message>
    <message>
        <source>Cannot read the playlist!</source>
        <translation>无法读取播放列表！</translation>
    </message>
    <message>
        <source>The playlist is too large to open!</source>
        <translation>播放列表过大，无法打开！</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>播放列表格式无效！</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>播放列表为空或无效！</translation>
    </message>
    <message>
        <source>Cannot save the playlist!</source>
        <translation>无法保存播放列表！</translation>
    </message>
    <message>
        <source>Cannot save the settings!</source>
        <translation>无法保存设置！</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>日志文件不存在！</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>严重</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>未处理的异常</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;程序因未处理的异常而终止！&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;请考虑向&lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;问题跟踪系统&lt;/a&gt;提交错误报告。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
</context>
<context>
    <name>Grid Size</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message numerus="yes">
        <source>The system allows this program no more open files: %n video(s) were not added.</source>
        <translation>
            <numerusform>系统不允许本程序再打开更多文件，有 %n 个视频未能添加。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %1 videos can be open at once (Settings, Player): %n video(s) were not added.</source>
        <translation>
            <numerusform>最多只能同时打开 %1 个视频（设置 - 播放器），有 %n 个视频未能添加。</numerusform>
        </translation>
    </message>
    <message>
        <source>No more videos can be added now: the system refused (%1).</source>
        <translation>目前无法再添加视频：系统拒绝了请求（%1）。</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>将媒体文件或 URL 拖放到此处</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Rows First</source>
        <translation>行优先</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>列优先</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>None</source>
        <translation>原始比例</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>旋转 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>旋转 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>旋转 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>转置</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>反转置</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>无变换</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>单个文件</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>文件夹（随机）</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Hardware SP</source>
        <translation>硬件（SP）</translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation>虚拟（无视频）</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>时间码</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>直接播放</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>流媒体</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>设置</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>单画面模式下暂停后台视频</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>最小化时暂停视频</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>播放时禁用屏幕保护程序</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>只允许运行一个实例</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>窗口置顶</translation>
    </message>
    <message>
        <source>Remember the window&apos;s size and place between starts</source>
        <translation>下次启动时恢复窗口大小和位置</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>为当前视频显示叠加层边框</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>启用最近记录，最大数量</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>超时后隐藏叠加层</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>超时后隐藏鼠标指针</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>保存窗口位置和大小</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>保存视频播放位置</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>保存视频播放/暂停状态</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>提示未保存的更改</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>禁用鼠标左键单击暂停</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>禁用鼠标滚轮跳转</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>自适应网格单元格</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>加载时随机排列</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>从随机位置开始播放</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>限制日志文件大小</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>不透明叠加层（修复黑屏）</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>模拟叠加层不可见（修复叠加层遮挡其他窗口）</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>规则类型</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>解析器</translation>
    </message>
    <message>
        <source>Not a valid regular expression: %1</source>
        <translation>无效的正则表达式：%1</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>打开日志文件</translation>
    </message>
    <message>
        <source>The resolver pattern &quot;%1&quot; is not a valid regular expression: %2</source>
        <translation>解析器规则“%1”不是有效的正则表达式：%2</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>（项）</translation>
    </message>
    <message>
        <source>Most videos open at once</source>
        <translation>最多同时打开的视频数</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>（个）</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>视频初始化超时</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>（秒）</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>跳转同步模式</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>网格排列方式</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>网格大小</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>画面比例</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>变换</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>重复模式</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>声道模式</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>流媒体视频</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>流媒体质量</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>自动重新加载间隔</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>（分钟）</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>优先 URL 解析器</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>解析器优先规则</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>通配符语法</translation>
    </message>
    <message>
        <source>The asterisk</source>
        <translation>星号</translation>
    </message>
    <message>
        <source>* matches zero or more characters.</source>
        <translation>* 匹配零个或多个字符。</translation>
    </message>
    <message>
        <source>The question mark</source>
        <translation>问号</translation>
    </message>
    <message>
        <source>? matches exactly one character.</source>
        <translation>? 恰好匹配一个字符。</translation>
    </message>
    <message>
        <source>For Host Wildcard only:</source>
        <translation>仅适用于主机通配符：</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>日志文件大小</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>保留的日志文件数</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>日志记录级别</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>日志级别</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>日志级别（VLC）</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>视频解码</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>每进程视频数</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>VLC 选项</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>参考</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>实验性功能</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最差</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>最佳（仅音频）</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>最差（仅音频）</translation>
    </message>
    <message>
        <source>If you have a handful of free time and a desire to support this project, please &lt;a href=&quot;{URL}&quot;&gt;help with the translation&lt;/a&gt;. No coding skills or special software is required!</source>
        <translation>如果您有空闲时间并愿意支持本项目，欢迎&lt;a href=&quot;{URL}&quot;&gt;参与翻译&lt;/a&gt;。无需编程技能，也无需专门的软件！</translation>
    </message>
    <message>
        <source>Use {RESOLVER} for HLS streams when possible</source>
        <translation>尽可能使用 {RESOLVER} 处理 HLS 流</translation>
    </message>
    <message>
        <source>{PATTERN} will match both {DOMAIN} and {SUBDOMAIN}</source>
        <translation>{PATTERN} 将同时匹配 {DOMAIN} 和 {SUBDOMAIN}</translation>
    </message>
    <message>
        <source>{PATTERN} will match subdomains &lt;b&gt;only&lt;/b&gt;</source>
        <translation>{PATTERN} &lt;b&gt;仅&lt;/b&gt;匹配子域名</translation>
    </message>
    <message>
        <source>Start live streams at the live edge</source>
        <translation>从最新位置开始播放直播</translation>
    </message>
    <message>
        <source>Choose the stream quality by the cell&apos;s size</source>
        <translation>按单元格大小选择流媒体质量</translation>
    </message>
    <message>
        <source>Sync lock: hold the other videos while one buffers (else leave it out)</source>
        <translation>同步锁定：一个视频缓冲时暂停其他视频（否则将其排除）</translation>
    </message>
    <message>
        <source>Stop decoding the pictures of videos out of sight (sound plays on)</source>
        <translation>停止解码不可见视频的画面（声音继续）</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>主机通配符</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>URL 通配符</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>URL 正则表达式</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>播放器进程意外退出</translation>
    </message>
    <message>
        <source>Could not start a player process</source>
        <translation>无法启动播放器进程</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>URL 解析失败</translation>
    </message>
    <message>
        <source>Stream is offline</source>
        <translation>直播已离线</translation>
    </message>
    <message>
        <source>Not a media file</source>
        <translation>不是媒体文件</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>文件已损坏</translation>
    </message>
    <message>
        <source>Unknown or unsupported format</source>
        <translation>未知或不支持的格式</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>File not readable</source>
        <translation>文件无法读取</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>空文件</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>找不到主机</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>连接被拒绝</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>媒体加载失败</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>缓冲超时</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>提取媒体轨道超时</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>设置初始状态超时</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>视频无法以暂停状态初始化</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>视频在初始化完成前停止</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>直播已结束</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>视频意外停止</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>播放器错误</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>媒体解析超时</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>媒体解析失败</translation>
    </message>
    <message>
        <source>The media&apos;s description is too large to pass on</source>
        <translation>媒体描述信息过大，无法传递</translation>
    </message>
    <message>
        <source>Video output failed</source>
        <translation>视频输出失败</translation>
    </message>
    <message>
        <source>Message too large for the channel</source>
        <translation>消息过大，通道无法传递</translation>
    </message>
</context>
<context>
    <name>Video Info</name>
    <message>
        <source>Speed: %L1</source>
        <translation>速度：%L1</translation>
    </message>
    <message>
        <source>Zoom: %L1</source>
        <translation>缩放：%L1</translation>
    </message>
    <message>
        <source>Crop: L%1 T%2 R%3 B%4</source>
        <translation>裁剪：左%1 上%2 右%3 下%4</translation>
    </message>
    <message>
        <source>Behind the live edge</source>
        <translation>落后直播</translation>
    </message>
    <message>
        <source>Offset {OFFSET} s</source>
        <translation>偏移 {OFFSET} 秒</translation>
    </message>
    <message>
        <source>Offset in the sync lock</source>
        <translation>同步锁定中的偏移</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Playing URL directly</source>
        <translation>直接播放 URL</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>正在通过 {RESOLVER_NAME} 解析 URL</translation>
    </message>
    <message>
        <source>Picking URL resolvers</source>
        <translation>正在选择 URL 解析器</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>正在解析媒体</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>正在准备视频输出</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>正在缓冲</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>正在初始化</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>The data folder {path} cannot be written: settings and the log will not be kept.</source>
        <translation>无法写入数据文件夹 {path}，设置和日志将不会被保存。</translation>
    </message>
    <message>
        <source>These files or URLs could not be opened:</source>
        <translation>无法打开以下文件或 URL：</translation>
    </message>
    <message>
        <source>Parts of the playlist {path} could not be opened:</source>
        <translation>播放列表 {path} 中的部分内容无法打开：</translation>
    </message>
    <message>
        <source>Cannot save snapshot unless all videos are initialized</source>
        <translation>所有视频初始化完成后才能保存快照</translation>
    </message>
    <message>
        <source>Cannot load snapshot unless all videos are initialized</source>
        <translation>所有视频初始化完成后才能加载快照</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read: the default settings are used and changes will not be kept.</source>
        <translation>无法读取设置文件 {path}：将使用默认设置，且更改不会被保存。</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give, and saving settings will rewrite it.</source>
        <translation>无法完整读取设置文件 {path}：未能读取的部分将使用默认设置，保存设置时将重写该文件。</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give. The file as it was is kept in {copy}.</source>
        <translation>无法完整读取设置文件 {path}：未能读取的部分将使用默认设置。原文件已备份至 {copy}。</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>不能同时禁用视频和音频轨道</translation>
    </message>
    <message>
        <source>This desktop cannot show videos of the driver {DRIVER} in the window: they play with the driver {SOFTWARE}.</source>
        <translation>此桌面环境无法在窗口中显示使用“{DRIVER}”驱动的视频，这些视频将改用“{SOFTWARE}”驱动播放。</translation>
    </message>
</context>
</TS>
