<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Core</source>
        <translation>コア</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>グラフィック</translation>
    </message>
    <message>
        <source>Licensed under</source>
        <translation>ライセンス:</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>&lt;p&gt;This program is free software, released under the terms of the &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;GNU General Public License version 3&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;このプログラムはフリーソフトウェアであり、&lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;GNU General Public License バージョン3&lt;/a&gt;の条件の下で公開されています。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The source code is available at &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</source>
        <translation>&lt;p&gt;ソースコードは&lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;で入手できます。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please send any suggestions and bug reports &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;here&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>ご提案やバグ報告は&lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;こちら&lt;/a&gt;までお送りください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>このソフトウェアは以下を使用して作成されています:</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Header</comment>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>バージョン {APP_VERSION}</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>シングルモードを開始</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>シングルモードを終了</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>前のビデオ</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>次のビデオ</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>前のファイルを再生</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>次のファイルを再生</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>タイムコード</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>次のフレーム</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>前のフレーム</translation>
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
        <translation>ランダムループ</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>ループ開始点を設定</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>ループ終了点を設定</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>ループを解除</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>単一ファイルをリピート</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>フォルダーをリピート</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>フォルダーをリピート（シャッフル）</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>速く</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>遅く</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>ズームをリセット</translation>
    </message>
    <message>
        <source>Crop Left +</source>
        <translation>左をクロップ +</translation>
    </message>
    <message>
        <source>Crop Left -</source>
        <translation>左をクロップ -</translation>
    </message>
    <message>
        <source>Crop Top +</source>
        <translation>上をクロップ +</translation>
    </message>
    <message>
        <source>Crop Top -</source>
        <translation>上をクロップ -</translation>
    </message>
    <message>
        <source>Crop Right +</source>
        <translation>右をクロップ +</translation>
    </message>
    <message>
        <source>Crop Right -</source>
        <translation>右をクロップ -</translation>
    </message>
    <message>
        <source>Crop Bottom +</source>
        <translation>下をクロップ +</translation>
    </message>
    <message>
        <source>Crop Bottom -</source>
        <translation>下をクロップ -</translation>
    </message>
    <message>
        <source>Crop Reset</source>
        <translation>クロップをリセット</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>フィット</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>引き伸ばし</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>90°回転</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>180°回転</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>270°回転</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>転置</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>逆転置</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>変形なし</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>パーセントで同期</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>タイムコードで同期</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>ストリーム品質</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>ビデオトラック</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>オーディオトラック</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>自動再読み込み</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>URLを追加</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>クリップボードから</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使った項目</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>最近使ったプレイリスト</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>スナップショットを保存</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>スナップショットを削除</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>スナップショットを読み込む</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>読み込み時にシャッフル</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>行優先</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>列優先</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>セルを行幅に合わせる</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>サイズ: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>クリックでの一時停止を無効化</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>ホイールでのシークを無効化</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>プレイリストを開く</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>プレイリストを保存</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>プレイリストを閉じる</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>ジャンプ</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>アスペクト比</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>クロップ</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>変形</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[すべて]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>シーク同期</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>他のビデオを同期</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>プレイリストの設定</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>オーディオモード</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>ビデオを無効化</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>オーディオを無効化</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>リストを消去</translation>
    </message>
    <message>
        <source>Go to Live</source>
        <translation>ライブに移動</translation>
    </message>
    <message>
        <source>Make Featured</source>
        <translation>メイン表示にする</translation>
    </message>
    <message>
        <source>Sync Lock</source>
        <translation>同期ロック</translation>
    </message>
    <message>
        <source>Set Offset Here</source>
        <translation>ここでオフセットを設定</translation>
    </message>
    <message>
        <source>Set Offset…</source>
        <translation>オフセットを設定…</translation>
    </message>
    <message>
        <source>Featured Layout</source>
        <translation>メイン表示レイアウト</translation>
    </message>
    <message>
        <source>Solo Audio</source>
        <translation>ソロ音声</translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>反転ステレオ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左チャンネル</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右チャンネル</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>Dolby Surround</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>ヘッドホン</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
</context>
<context>
    <name>Audio Volume</name>
    <message>
        <source>Increase Volume</source>
        <translation>音量を上げる</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>音量を下げる</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>ミュート解除</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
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
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>メディアファイル</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>ビデオファイル</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>File formats</comment>
        <translation>オーディオファイル</translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>対応URLスキーム: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>対応サイト: {SERVICES}</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>URLを追加</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>タイムコードを入力</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>プレイリストを開く</translation>
    </message>
    <message>
        <source>Tesselo Playlists</source>
        <comment>File format</comment>
        <translation>Tesseloプレイリスト</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>プレイリストを保存しますか？</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>「{FILE_NAME}」を上書きしますか？</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>プレイリスト</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>ビデオの名前を変更</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>色の選択</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>プレイリストを保存</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>自動再読み込みの間隔を設定</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Rows:</source>
        <translation>行数:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>列数:</translation>
    </message>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>グリッドサイズを設定</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Set Offset</source>
        <comment>Header</comment>
        <translation>オフセットを設定</translation>
    </message>
    <message>
        <source>Offset (ms):</source>
        <translation>オフセット (ms):</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>&lt;p&gt;VLC player is required!&lt;/p&gt;</source>
        <translation>&lt;p&gt;VLCプレーヤーが必要です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;インストール方法については&lt;a href=&quot;{VLC_URL}&quot;&gt;VLC公式サイト&lt;/a&gt;をご覧ください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>有効なURLが見つかりません。</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>有効なURLまたはファイルが見つかりません。</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>対応しているファイルまたはURLがありません。</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Cannot read the playlist!</source>
        <translation>プレイリストを読み込めません。</translation>
    </message>
    <message>
        <source>The playlist is too large to open!</source>
        <translation>プレイリストが大きすぎるため開けません。</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>プレイリストの形式が無効です。</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>プレイリストが空か無効です。</translation>
    </message>
    <message>
        <source>Cannot save the playlist!</source>
        <translation>プレイリストを保存できません。</translation>
    </message>
    <message>
        <source>Cannot save the settings!</source>
        <translation>設定を保存できません。</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>ログファイルが存在しません。</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>重大</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>未処理の例外</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;未処理の例外によりプログラムが終了しました。&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;よろしければ&lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;バグトラッカー&lt;/a&gt;にバグ報告をお送りください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
</context>
<context>
    <name>Grid Size</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message numerus="yes">
        <source>The system allows this program no more open files: %n video(s) were not added.</source>
        <translation>
            <numerusform>システムがこれ以上ファイルを開くことを許可していないため、%n本のビデオを追加できませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %1 videos can be open at once (Settings, Player): %n video(s) were not added.</source>
        <translation>
            <numerusform>同時に開けるビデオは最大%1本です（設定の「プレーヤー」）。%n本のビデオを追加できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>No more videos can be added now: the system refused (%1).</source>
        <translation>現在これ以上ビデオを追加できません。システムに拒否されました（%1）。</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>メディアファイルまたはURLをここにドラッグ＆ドロップしてください</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Rows First</source>
        <translation>行優先</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>列優先</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>フィット</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>引き伸ばし</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>90°回転</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>180°回転</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>270°回転</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>転置</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>逆転置</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>変形なし</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>単一ファイル</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>フォルダー（シャッフル）</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>ハードウェア</translation>
    </message>
    <message>
        <source>Hardware SP</source>
        <translation>ハードウェア（SP）</translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation>ダミー</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>タイムコード</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>直接</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレーヤー</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>ストリーミング</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>設定</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>シングルモード時に背後のビデオを一時停止する</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>最小化時にビデオを一時停止する</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>再生中はスクリーンセーバーを無効にする</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>多重起動を禁止する</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>常に手前に表示する</translation>
    </message>
    <message>
        <source>Remember the window&apos;s size and place between starts</source>
        <translation>前回終了時のウィンドウのサイズと位置を記憶する</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>アクティブなビデオにオーバーレイの枠を表示する</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>最近使った項目を記録する、最大件数</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>一定時間後にオーバーレイを隠す</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>一定時間後にマウスカーソルを隠す</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>ウィンドウの位置とサイズを保存する</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>ビデオの再生位置を保存する</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>ビデオの再生/一時停止状態を保存する</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>未保存の変更があるときに警告する</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>左クリックでの一時停止を無効にする</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>マウスホイールでのシークを無効にする</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>グリッドのセルを行幅に合わせる</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>読み込み時にシャッフルする</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>ランダムな位置から開始する</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止状態</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>ミュート状態</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>ログファイルのサイズを制限する</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>オーバーレイを不透明にする（黒い画面の対策）</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>オーバーレイを擬似的に非表示にする（他のウィンドウの上に表示される問題の対策）</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>パターンの種類</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>リゾルバー</translation>
    </message>
    <message>
        <source>Not a valid regular expression: %1</source>
        <translation>有効な正規表現ではありません: %1</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>ログファイルを開く</translation>
    </message>
    <message>
        <source>The resolver pattern &quot;%1&quot; is not a valid regular expression: %2</source>
        <translation>リゾルバーのパターン「%1」は有効な正規表現ではありません: %2</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>（件）</translation>
    </message>
    <message>
        <source>Most videos open at once</source>
        <translation>同時に開くビデオの最大数</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>（本）</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>ビデオ初期化のタイムアウト</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>（秒）</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>シーク同期モード</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>グリッドモード</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>グリッドサイズ</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>アスペクト比モード</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>変形</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>リピートモード</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>オーディオモード</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>ストリーミングビデオ</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>ストリーム品質</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>自動再読み込みの間隔</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>（分）</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>優先するURLリゾルバー</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>リゾルバーの優先パターン</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>ワイルドカードの構文</translation>
    </message>
    <message>
        <source>The asterisk</source>
        <translation>アスタリスク</translation>
    </message>
    <message>
        <source>* matches zero or more characters.</source>
        <translation>*は0文字以上の任意の文字列に一致します。</translation>
    </message>
    <message>
        <source>The question mark</source>
        <translation>疑問符</translation>
    </message>
    <message>
        <source>? matches exactly one character.</source>
        <translation>?は任意の1文字に一致します。</translation>
    </message>
    <message>
        <source>For Host Wildcard only:</source>
        <translation>ホストワイルドカードのみ:</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>ログファイルのサイズ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>保持するログファイル数</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>ログレベル</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>ログレベル</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>ログレベル（VLC）</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>ビデオデコーダー</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>プロセスあたりのビデオ数</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>VLCオプション</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>リファレンス</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>試験的</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>最高（オーディオのみ）</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>最低（オーディオのみ）</translation>
    </message>
    <message>
        <source>If you have a handful of free time and a desire to support this project, please &lt;a href=&quot;{URL}&quot;&gt;help with the translation&lt;/a&gt;. No coding skills or special software is required!</source>
        <translation>お時間があり、このプロジェクトを支援したいとお考えでしたら、ぜひ&lt;a href=&quot;{URL}&quot;&gt;翻訳にご協力ください&lt;/a&gt;。プログラミングの知識や特別なソフトウェアは必要ありません。</translation>
    </message>
    <message>
        <source>Use {RESOLVER} for HLS streams when possible</source>
        <translation>可能な場合はHLSストリームに{RESOLVER}を使用する</translation>
    </message>
    <message>
        <source>{PATTERN} will match both {DOMAIN} and {SUBDOMAIN}</source>
        <translation>{PATTERN}は{DOMAIN}と{SUBDOMAIN}の両方に一致します</translation>
    </message>
    <message>
        <source>{PATTERN} will match subdomains &lt;b&gt;only&lt;/b&gt;</source>
        <translation>{PATTERN}はサブドメイン&lt;b&gt;のみ&lt;/b&gt;に一致します</translation>
    </message>
    <message>
        <source>Start live streams at the live edge</source>
        <translation>ライブ配信を最新の位置から再生する</translation>
    </message>
    <message>
        <source>Choose the stream quality by the cell&apos;s size</source>
        <translation>セルのサイズに合わせてストリームの画質を選ぶ</translation>
    </message>
    <message>
        <source>Sync lock: hold the other videos while one buffers (else leave it out)</source>
        <translation>同期ロック: 1 本がバッファリング中は他の動画を待たせる (オフにすると、その動画を除外)</translation>
    </message>
    <message>
        <source>Stop decoding the pictures of videos out of sight (sound plays on)</source>
        <translation>見えない動画の映像をデコードしない (音声は続く)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>ホストワイルドカード</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>URLワイルドカード</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>URL正規表現</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>プレーヤープロセスが予期せず終了しました</translation>
    </message>
    <message>
        <source>Could not start a player process</source>
        <translation>プレーヤープロセスを起動できません</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>URLの解決に失敗しました</translation>
    </message>
    <message>
        <source>Stream is offline</source>
        <translation>ストリームはオフラインです</translation>
    </message>
    <message>
        <source>Not a media file</source>
        <translation>メディアファイルではありません</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>ファイルが破損しています</translation>
    </message>
    <message>
        <source>Unknown or unsupported format</source>
        <translation>不明または非対応の形式です</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>File not readable</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>空のファイルです</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>ホストが見つかりません</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>接続が拒否されました</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>メディアの読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>バッファリングがタイムアウトしました</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>メディアトラックの抽出がタイムアウトしました</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>初期状態の設定がタイムアウトしました</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>一時停止状態での初期化に失敗しました</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>初期化前にビデオが停止しました</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>ライブストリームが終了しました</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>ビデオが予期せず停止しました</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>プレーヤーエラー</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>メディアの解析がタイムアウトしました</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>メディアの解析に失敗しました</translation>
    </message>
    <message>
        <source>The media&apos;s description is too large to pass on</source>
        <translation>メディア情報が大きすぎるため渡せません</translation>
    </message>
    <message>
        <source>Video output failed</source>
        <translation>ビデオ出力に失敗しました</translation>
    </message>
    <message>
        <source>Message too large for the channel</source>
        <translation>メッセージがチャネルに対して大きすぎます</translation>
    </message>
</context>
<context>
    <name>Video Info</name>
    <message>
        <source>Speed: %L1</source>
        <translation>速度: %L1</translation>
    </message>
    <message>
        <source>Zoom: %L1</source>
        <translation>ズーム: %L1</translation>
    </message>
    <message>
        <source>Crop: L%1 T%2 R%3 B%4</source>
        <translation>クロップ: 左%1 上%2 右%3 下%4</translation>
    </message>
    <message>
        <source>Behind the live edge</source>
        <translation>ライブからの遅れ</translation>
    </message>
    <message>
        <source>Offset {OFFSET} s</source>
        <translation>オフセット {OFFSET} 秒</translation>
    </message>
    <message>
        <source>Offset in the sync lock</source>
        <translation>同期ロックでのオフセット</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Playing URL directly</source>
        <translation>URLを直接再生中</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>{RESOLVER_NAME}でURLを解決中</translation>
    </message>
    <message>
        <source>Picking URL resolvers</source>
        <translation>URLリゾルバーを選択中</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>メディアを解析中</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>ビデオ出力を準備中</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>バッファリング中</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>初期化中</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>The data folder {path} cannot be written: settings and the log will not be kept.</source>
        <translation>データフォルダー「{path}」に書き込めません。設定とログは保存されません。</translation>
    </message>
    <message>
        <source>These files or URLs could not be opened:</source>
        <translation>次のファイルまたはURLを開けませんでした:</translation>
    </message>
    <message>
        <source>Parts of the playlist {path} could not be opened:</source>
        <translation>プレイリスト「{path}」の一部を開けませんでした:</translation>
    </message>
    <message>
        <source>Cannot save snapshot unless all videos are initialized</source>
        <translation>すべてのビデオが初期化されるまでスナップショットを保存できません。</translation>
    </message>
    <message>
        <source>Cannot load snapshot unless all videos are initialized</source>
        <translation>すべてのビデオが初期化されるまでスナップショットを読み込めません。</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read: the default settings are used and changes will not be kept.</source>
        <translation>設定ファイル「{path}」を読み込めません。既定の設定が使用され、変更は保存されません。</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give, and saving settings will rewrite it.</source>
        <translation>設定ファイル「{path}」の一部を読み込めません。読み込めなかった項目には既定の設定が使用され、設定を保存するとファイルが書き換えられます。</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give. The file as it was is kept in {copy}.</source>
        <translation>設定ファイル「{path}」の一部を読み込めません。読み込めなかった項目には既定の設定が使用されます。元のファイルは「{copy}」に保存されています。</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>ビデオとオーディオの両方のトラックを無効にすることはできません。</translation>
    </message>
    <message>
        <source>This desktop cannot show videos of the driver {DRIVER} in the window: they play with the driver {SOFTWARE}.</source>
        <translation>このデスクトップではドライバー「{DRIVER}」のビデオをウィンドウ内に表示できないため、ドライバー「{SOFTWARE}」で再生されます。</translation>
    </message>
</context>
</TS>
