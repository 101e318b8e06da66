<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Core</source>
        <translation>Ядро</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Библиотеки</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Графика</translation>
    </message>
    <message>
        <source>Licensed under</source>
        <translation>Лицензия</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Переводы</translation>
    </message>
    <message>
        <source>&lt;p&gt;This program is free software, released under the terms of the &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;GNU General Public License version 3&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Это свободная программа, распространяемая на условиях &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;GNU General Public License версии 3&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The source code is available at &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</source>
        <translation>&lt;p&gt;Исходный код доступен на &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please send any suggestions and bug reports &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;here&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>Предложения и сообщения об ошибках присылайте &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;сюда&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>При создании программы использовались:</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Header</comment>
        <translation>О программе</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>версия {APP_VERSION}</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>Включить одиночный режим</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>Выключить одиночный режим</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>Предыдущее видео</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>Следующее видео</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>Предыдущий файл</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>Следующий файл</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Таймкод</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случайная позиция</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Следующий кадр</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Предыдущий кадр</translation>
    </message>
    <message>
        <source>+5s</source>
        <translation>+5 с</translation>
    </message>
    <message>
        <source>+15s</source>
        <translation>+15 с</translation>
    </message>
    <message>
        <source>+30s</source>
        <translation>+30 с</translation>
    </message>
    <message>
        <source>-5s</source>
        <translation>-5 с</translation>
    </message>
    <message>
        <source>-15s</source>
        <translation>-15 с</translation>
    </message>
    <message>
        <source>-30s</source>
        <translation>-30 с</translation>
    </message>
    <message>
        <source>Random Loop</source>
        <translation>Случайный фрагмент</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>Задать начало фрагмента</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>Задать конец фрагмента</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>Сбросить фрагмент</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>Повторять файл</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>Повторять папку</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>Повторять папку (вперемешку)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Сбросить масштаб</translation>
    </message>
    <message>
        <source>Crop Left +</source>
        <translation>Обрезать слева +</translation>
    </message>
    <message>
        <source>Crop Left -</source>
        <translation>Обрезать слева -</translation>
    </message>
    <message>
        <source>Crop Top +</source>
        <translation>Обрезать сверху +</translation>
    </message>
    <message>
        <source>Crop Top -</source>
        <translation>Обрезать сверху -</translation>
    </message>
    <message>
        <source>Crop Right +</source>
        <translation>Обрезать справа +</translation>
    </message>
    <message>
        <source>Crop Right -</source>
        <translation>Обрезать справа -</translation>
    </message>
    <message>
        <source>Crop Bottom +</source>
        <translation>Обрезать снизу +</translation>
    </message>
    <message>
        <source>Crop Bottom -</source>
        <translation>Обрезать снизу -</translation>
    </message>
    <message>
        <source>Crop Reset</source>
        <translation>Сбросить обрезку</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>Заполнить</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>Растянуть</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>Исходные</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Повернуть на 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Повернуть на 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Повернуть на 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Транспонировать</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Антитранспонировать</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Без преобразования</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>По проценту</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>По таймкоду</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>Качество потока</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>Видеодорожка</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Аудиодорожка</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Автоперезагрузка</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Воспроизведение / пауза</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>Добавить URL</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Из буфера обмена</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>Недавние плейлисты</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Сохранить снимок</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Удалить снимок</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Загрузить снимок</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Перемешать</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>Перемешивать при загрузке</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Сначала строки</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Сначала столбцы</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>Растягивать ячейки</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>Размер: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>Без паузы по щелчку</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>Без перемотки колесом</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Открыть плейлист</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Сохранить плейлист</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>Закрыть плейлист</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Пропорции</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Обрезка</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[ВСЕ]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>Синхронная перемотка</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>Синхронизировать остальные</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>Настройки плейлиста</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Снимки состояния</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Режим звука</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>Отключить видео</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>Отключить звук</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Go to Live</source>
        <translation>Перейти к прямому эфиру</translation>
    </message>
    <message>
        <source>Make Featured</source>
        <translation>Сделать главным</translation>
    </message>
    <message>
        <source>Sync Lock</source>
        <translation>Блокировка синхронизации</translation>
    </message>
    <message>
        <source>Set Offset Here</source>
        <translation>Задать смещение здесь</translation>
    </message>
    <message>
        <source>Set Offset…</source>
        <translation>Задать смещение…</translation>
    </message>
    <message>
        <source>Featured Layout</source>
        <translation>Раскладка с главным видео</translation>
    </message>
    <message>
        <source>Solo Audio</source>
        <translation>Сольный звук</translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation>Исходный</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>Обратное стерео</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Левый</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Правый</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>Dolby Surround</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Наушники</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Моно</translation>
    </message>
</context>
<context>
    <name>Audio Volume</name>
    <message>
        <source>Increase Volume</source>
        <translation>Громче</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>Тише</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Включить звук</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>Отключена</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>All</source>
        <comment>File formats</comment>
        <translation>Все</translation>
    </message>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>Медиафайлы</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>File formats</comment>
        <translation>Аудио</translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>Поддерживаемые схемы URL: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>Поддерживаемые сайты: {SERVICES}</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>Добавить URL</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>Ввод таймкода</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>Открыть плейлист</translation>
    </message>
    <message>
        <source>Tesselo Playlists</source>
        <comment>File format</comment>
        <translation>Плейлисты Tesselo</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>Сохранить плейлист?</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>Перезаписать {FILE_NAME}?</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Плейлист</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>Переименовать видео</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>Выбор цвета</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>Сохранить плейлист</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>Таймер автоперезагрузки</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Rows:</source>
        <translation>Строки:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Столбцы:</translation>
    </message>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>Размер сетки</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Set Offset</source>
        <comment>Header</comment>
        <translation>Задать смещение</translation>
    </message>
    <message>
        <source>Offset (ms):</source>
        <translation>Смещение (мс):</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>&lt;p&gt;VLC player is required!&lt;/p&gt;</source>
        <translation>&lt;p&gt;Требуется плеер VLC!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Как его установить, смотрите на &lt;a href=&quot;{VLC_URL}&quot;&gt;официальном сайте VLC&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>Не найдено допустимых URL!</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>Не найдено допустимых URL или файлов!</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>Нет поддерживаемых файлов или URL!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Файл не найден!</translation>
    </message>
    <message>
        <source>Cannot read the playlist!</source>
        <translation>Не удалось прочитать плейлист!</translation>
    </message>
    <message>
        <source>The playlist is too large to open!</source>
        <translation>Плейлист слишком большой для открытия!</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>Неверный формат плейлиста!</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>Плейлист пуст или повреждён!</translation>
    </message>
    <message>
        <source>Cannot save the playlist!</source>
        <translation>Не удалось сохранить плейлист!</translation>
    </message>
    <message>
        <source>Cannot save the settings!</source>
        <translation>Не удалось сохранить настройки!</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>Файл журнала не существует!</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Критический</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Отладка</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Необработанное исключение</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Программа завершена из-за необработанного исключения!&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Пожалуйста, отправьте отчёт об ошибке в &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;систему отслеживания ошибок&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
</context>
<context>
    <name>Grid Size</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message numerus="yes">
        <source>The system allows this program no more open files: %n video(s) were not added.</source>
        <translation>
            <numerusform>Система не позволяет программе открыть больше файлов: %n видео не добавлено.</numerusform>
            <numerusform>Система не позволяет программе открыть больше файлов: %n видео не добавлены.</numerusform>
            <numerusform>Система не позволяет программе открыть больше файлов: %n видео не добавлено.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %1 videos can be open at once (Settings, Player): %n video(s) were not added.</source>
        <translation>
            <numerusform>Одновременно можно открыть не более %1 видео (Настройки, Плеер): %n видео не добавлено.</numerusform>
            <numerusform>Одновременно можно открыть не более %1 видео (Настройки, Плеер): %n видео не добавлены.</numerusform>
            <numerusform>Одновременно можно открыть не более %1 видео (Настройки, Плеер): %n видео не добавлено.</numerusform>
        </translation>
    </message>
    <message>
        <source>No more videos can be added now: the system refused (%1).</source>
        <translation>Сейчас больше нельзя добавить видео: система отказала (%1).</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>Перетащите сюда медиафайлы или URL</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Rows First</source>
        <translation>Сначала строки</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Сначала столбцы</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Заполнить</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Растянуть</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Исходные</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Поворот на 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Поворот на 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Поворот на 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Отражение по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Отражение по вертикали</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Транспонирование</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Антитранспонирование</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Без преобразования</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>Один файл</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>Папка (вперемешку)</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программный</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Аппаратный</translation>
    </message>
    <message>
        <source>Hardware SP</source>
        <translation>Аппаратный (SP)</translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation>Пустой</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Таймкод</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Напрямую</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Плеер</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Потоки</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>Пауза фоновых видео в одиночном режиме</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>Пауза при сворачивании окна</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>Отключать заставку при воспроизведении</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>Только один экземпляр программы</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Поверх других окон</translation>
    </message>
    <message>
        <source>Remember the window&apos;s size and place between starts</source>
        <translation>Запоминать размер и положение окна между запусками</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>Рамка оверлея у активного видео</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>Список недавних, не более</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>Скрывать оверлей по таймауту</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>Скрывать курсор по таймауту</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>Сохранять положение и размер окна</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>Сохранять позицию воспроизведения</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>Сохранять состояние: воспроизведение / пауза</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>Предупреждать о несохранённых изменениях</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>Отключить паузу щелчком левой кнопки</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>Отключить перемотку колесом мыши</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>Растягивать ячейки сетки</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>Перемешивать при загрузке</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>Начинать со случайной позиции</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>На паузе</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>Ограничить размер файла журнала</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>Непрозрачный оверлей (против чёрного экрана)</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>Имитация невидимости оверлея (если он поверх других окон)</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Тип шаблона</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>Обработчик</translation>
    </message>
    <message>
        <source>Not a valid regular expression: %1</source>
        <translation>Недопустимое регулярное выражение: %1</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Открыть файл журнала</translation>
    </message>
    <message>
        <source>The resolver pattern &quot;%1&quot; is not a valid regular expression: %2</source>
        <translation>Шаблон обработчика «%1» не является допустимым регулярным выражением: %2</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>(шт.)</translation>
    </message>
    <message>
        <source>Most videos open at once</source>
        <translation>Максимум видео одновременно</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(видео)</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>Таймауты</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>Таймаут инициализации видео</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(сек)</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>Режим синхронной перемотки</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>Режим сетки</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Размер сетки</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>Режим пропорций</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>Режим повтора</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Режим звука</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>Потоковое видео</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>Качество потока</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>Интервал автоперезагрузки</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>(мин)</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>Приоритетный обработчик URL</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>Шаблоны выбора обработчика</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>Синтаксис подстановки</translation>
    </message>
    <message>
        <source>The asterisk</source>
        <translation>Звёздочка</translation>
    </message>
    <message>
        <source>* matches zero or more characters.</source>
        <translation>* соответствует любому числу символов, в том числе нулю.</translation>
    </message>
    <message>
        <source>The question mark</source>
        <translation>Вопросительный знак</translation>
    </message>
    <message>
        <source>? matches exactly one character.</source>
        <translation>? соответствует ровно одному символу.</translation>
    </message>
    <message>
        <source>For Host Wildcard only:</source>
        <translation>Только для шаблона хоста:</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>Размер файла журнала</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>Хранить файлов журнала</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>Уровни журнала</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Уровень журнала</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>Уровень журнала (VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>Видеодекодер</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>Видео на процесс</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>Параметры VLC</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>справка</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Экспериментально</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Лучшее</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Худшее</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>Лучшее (только звук)</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>Худшее (только звук)</translation>
    </message>
    <message>
        <source>If you have a handful of free time and a desire to support this project, please &lt;a href=&quot;{URL}&quot;&gt;help with the translation&lt;/a&gt;. No coding skills or special software is required!</source>
        <translation>Если у вас есть немного свободного времени и желание поддержать проект, &lt;a href=&quot;{URL}&quot;&gt;помогите с переводом&lt;/a&gt;. Навыки программирования и специальные программы не нужны!</translation>
    </message>
    <message>
        <source>Use {RESOLVER} for HLS streams when possible</source>
        <translation>Использовать {RESOLVER} для потоков HLS, если возможно</translation>
    </message>
    <message>
        <source>{PATTERN} will match both {DOMAIN} and {SUBDOMAIN}</source>
        <translation>{PATTERN} соответствует и {DOMAIN}, и {SUBDOMAIN}</translation>
    </message>
    <message>
        <source>{PATTERN} will match subdomains &lt;b&gt;only&lt;/b&gt;</source>
        <translation>{PATTERN} соответствует &lt;b&gt;только&lt;/b&gt; поддоменам</translation>
    </message>
    <message>
        <source>Start live streams at the live edge</source>
        <translation>Начинать прямые трансляции с текущего момента</translation>
    </message>
    <message>
        <source>Choose the stream quality by the cell&apos;s size</source>
        <translation>Выбирать качество потока по размеру ячейки</translation>
    </message>
    <message>
        <source>Sync lock: hold the other videos while one buffers (else leave it out)</source>
        <translation>Блокировка синхронизации: приостанавливать остальные видео, пока одно буферизуется (иначе исключать его)</translation>
    </message>
    <message>
        <source>Stop decoding the pictures of videos out of sight (sound plays on)</source>
        <translation>Не декодировать изображение невидимых видео (звук продолжается)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>Шаблон хоста</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>Шаблон URL</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>Регулярное выражение URL</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключён</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>Процесс плеера неожиданно завершился</translation>
    </message>
    <message>
        <source>Could not start a player process</source>
        <translation>Не удалось запустить процесс плеера</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>Не удалось обработать URL</translation>
    </message>
    <message>
        <source>Stream is offline</source>
        <translation>Трансляция не ведётся</translation>
    </message>
    <message>
        <source>Not a media file</source>
        <translation>Не медиафайл</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Файл повреждён</translation>
    </message>
    <message>
        <source>Unknown or unsupported format</source>
        <translation>Неизвестный или неподдерживаемый формат</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>File not readable</source>
        <translation>Ошибка чтения файла</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Пустой файл</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Хост не найден</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Соединение отклонено</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>Не удалось загрузить медиа</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>Таймаут буферизации</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>Таймаут получения дорожки</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>Таймаут установки начального состояния</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>Не удалось запустить видео на паузе</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>Видео остановлено до инициализации</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>Трансляция завершена</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>Видео неожиданно остановилось</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>Ошибка плеера</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>Таймаут анализа медиа</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>Ошибка анализа медиа</translation>
    </message>
    <message>
        <source>The media&apos;s description is too large to pass on</source>
        <translation>Описание медиа слишком велико для передачи</translation>
    </message>
    <message>
        <source>Video output failed</source>
        <translation>Сбой вывода видео</translation>
    </message>
    <message>
        <source>Message too large for the channel</source>
        <translation>Сообщение слишком велико для канала</translation>
    </message>
</context>
<context>
    <name>Video Info</name>
    <message>
        <source>Speed: %L1</source>
        <translation>Скорость: %L1</translation>
    </message>
    <message>
        <source>Zoom: %L1</source>
        <translation>Масштаб: %L1</translation>
    </message>
    <message>
        <source>Crop: L%1 T%2 R%3 B%4</source>
        <translation>Обрезка: Л%1 В%2 П%3 Н%4</translation>
    </message>
    <message>
        <source>Behind the live edge</source>
        <translation>Отставание от прямого эфира</translation>
    </message>
    <message>
        <source>Offset {OFFSET} s</source>
        <translation>Смещение {OFFSET} с</translation>
    </message>
    <message>
        <source>Offset in the sync lock</source>
        <translation>Смещение в блокировке синхронизации</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Playing URL directly</source>
        <translation>Прямое воспроизведение URL</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>Получение URL через {RESOLVER_NAME}</translation>
    </message>
    <message>
        <source>Picking URL resolvers</source>
        <translation>Выбор обработчиков URL</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>Анализ медиа</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>Подготовка вывода видео</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Буферизация</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Инициализация</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>The data folder {path} cannot be written: settings and the log will not be kept.</source>
        <translation>Нет доступа на запись к папке данных {path}: настройки и журнал не будут сохраняться.</translation>
    </message>
    <message>
        <source>These files or URLs could not be opened:</source>
        <translation>Не удалось открыть эти файлы или URL:</translation>
    </message>
    <message>
        <source>Parts of the playlist {path} could not be opened:</source>
        <translation>Не удалось открыть часть плейлиста {path}:</translation>
    </message>
    <message>
        <source>Cannot save snapshot unless all videos are initialized</source>
        <translation>Нельзя сохранить снимок, пока не инициализированы все видео</translation>
    </message>
    <message>
        <source>Cannot load snapshot unless all videos are initialized</source>
        <translation>Нельзя загрузить снимок, пока не инициализированы все видео</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read: the default settings are used and changes will not be kept.</source>
        <translation>Не удаётся прочитать файл настроек {path}: используются настройки по умолчанию, изменения не будут сохраняться.</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give, and saving settings will rewrite it.</source>
        <translation>Файл настроек {path} прочитан не полностью: для недостающего используются значения по умолчанию, при сохранении настроек файл будет перезаписан.</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give. The file as it was is kept in {copy}.</source>
        <translation>Файл настроек {path} прочитан не полностью: для недостающего используются значения по умолчанию. Исходный файл сохранён в {copy}.</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>Нельзя отключить одновременно видео и звук</translation>
    </message>
    <message>
        <source>This desktop cannot show videos of the driver {DRIVER} in the window: they play with the driver {SOFTWARE}.</source>
        <translation>Этот рабочий стол не может показывать в окне видео с драйвером «{DRIVER}»: они воспроизводятся с драйвером «{SOFTWARE}».</translation>
    </message>
</context>
</TS>
