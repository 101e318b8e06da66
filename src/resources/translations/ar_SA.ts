<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Core</source>
        <translation>النواة</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>المكتبات</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>الرسومات</translation>
    </message>
    <message>
        <source>Licensed under</source>
        <translation>مرخّص بموجب</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>الترجمات</translation>
    </message>
    <message>
        <source>&lt;p&gt;This program is free software, released under the terms of the &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;GNU General Public License version 3&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;هذا البرنامج حر، صادر بموجب شروط &lt;a href=&quot;{APP_LICENSE_URL}&quot;&gt;رخصة غنو العمومية العامة، الإصدار 3&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The source code is available at &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</source>
        <translation>&lt;p&gt;الشيفرة المصدرية متاحة على &lt;a href=&quot;{APP_URL}&quot;&gt;{APP_HOSTING}&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please send any suggestions and bug reports &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;here&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>يُرجى إرسال أي اقتراحات أو بلاغات عن الأخطاء &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;هنا&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>بُني هذا البرنامج باستخدام:</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Header</comment>
        <translation>حول</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>الإصدار {APP_VERSION}</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>دخول الوضع الفردي</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>الخروج من الوضع الفردي</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>الفيديو السابق</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>الفيديو التالي</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>تشغيل الملف السابق</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>تشغيل الملف التالي</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>التوقيت</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>موضع عشوائي</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>الإطار التالي</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>الإطار السابق</translation>
    </message>
    <message>
        <source>+5s</source>
        <translation>+5 ث</translation>
    </message>
    <message>
        <source>+15s</source>
        <translation>+15 ث</translation>
    </message>
    <message>
        <source>+30s</source>
        <translation>+30 ث</translation>
    </message>
    <message>
        <source>-5s</source>
        <translation>-5 ث</translation>
    </message>
    <message>
        <source>-15s</source>
        <translation>-15 ث</translation>
    </message>
    <message>
        <source>-30s</source>
        <translation>-30 ث</translation>
    </message>
    <message>
        <source>Random Loop</source>
        <translation>حلقة عشوائية</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>تعيين بداية الحلقة</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>تعيين نهاية الحلقة</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>إعادة تعيين الحلقة</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>تكرار ملف واحد</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>تكرار المجلد</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>تكرار المجلد (عشوائي)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>أسرع</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>أبطأ</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادية</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>إعادة تعيين التكبير</translation>
    </message>
    <message>
        <source>Crop Left +</source>
        <translation>اقتصاص اليسار +</translation>
    </message>
    <message>
        <source>Crop Left -</source>
        <translation>اقتصاص اليسار -</translation>
    </message>
    <message>
        <source>Crop Top +</source>
        <translation>اقتصاص الأعلى +</translation>
    </message>
    <message>
        <source>Crop Top -</source>
        <translation>اقتصاص الأعلى -</translation>
    </message>
    <message>
        <source>Crop Right +</source>
        <translation>اقتصاص اليمين +</translation>
    </message>
    <message>
        <source>Crop Right -</source>
        <translation>اقتصاص اليمين -</translation>
    </message>
    <message>
        <source>Crop Bottom +</source>
        <translation>اقتصاص الأسفل +</translation>
    </message>
    <message>
        <source>Crop Bottom -</source>
        <translation>اقتصاص الأسفل -</translation>
    </message>
    <message>
        <source>Crop Reset</source>
        <translation>إعادة تعيين الاقتصاص</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>الأبعاد: ملاءمة</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>الأبعاد: تمديد</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>الأبعاد: بلا</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>تدوير 90</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>تدوير 180</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>تدوير 270</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>قلب عمودي</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>تبديل المحاور</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>تبديل المحاور العكسي</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>بلا تحويل</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>مزامنة حسب النسبة المئوية</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>مزامنة حسب التوقيت</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>جودة البث</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>مسار الفيديو</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>مسار الصوت</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>إعادة تحميل</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>إعادة تحميل تلقائية</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>تشغيل / إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>تصغير النافذة</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>إضافة ملفات</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>إضافة عناوين URL</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>من الحافظة</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>قوائم التشغيل الأخيرة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>حفظ لقطة حالة</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>حذف لقطة حالة</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>تحميل لقطة حالة</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>ترتيب عشوائي</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>ترتيب عشوائي عند التحميل</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>الصفوف أولًا</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>الأعمدة أولًا</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>ملاءمة الخلايا</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>الحجم: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>تعطيل الإيقاف بالنقر</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>تعطيل الانتقال بالعجلة</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>فتح قائمة تشغيل</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>حفظ قائمة التشغيل</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>إغلاق قائمة التشغيل</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>الانتقال إلى</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>التكرار</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>التكبير</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>الأبعاد</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>الاقتصاص</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>التحويل</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[الكل]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>مزامنة الانتقال</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>مزامنة البقية</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>النسبة المئوية</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>إعدادات قائمة التشغيل</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>لقطات الحالة</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>وضع الصوت</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>التشغيل</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>تعطيل الفيديو</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>تعطيل الصوت</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>مسح القائمة</translation>
    </message>
    <message>
        <source>Go to Live</source>
        <translation>الانتقال إلى البث المباشر</translation>
    </message>
    <message>
        <source>Make Featured</source>
        <translation>جعله مميزًا</translation>
    </message>
    <message>
        <source>Sync Lock</source>
        <translation>قفل المزامنة</translation>
    </message>
    <message>
        <source>Set Offset Here</source>
        <translation>تعيين الإزاحة هنا</translation>
    </message>
    <message>
        <source>Set Offset…</source>
        <translation>تعيين الإزاحة…</translation>
    </message>
    <message>
        <source>Featured Layout</source>
        <translation>تخطيط مميز</translation>
    </message>
    <message>
        <source>Solo Audio</source>
        <translation>صوت منفرد</translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation>الأصلي</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ستيريو</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>ستيريو معكوس</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>Dolby Surround</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>سماعات الرأس</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>أحادي</translation>
    </message>
</context>
<context>
    <name>Audio Volume</name>
    <message>
        <source>Increase Volume</source>
        <translation>رفع مستوى الصوت</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>خفض مستوى الصوت</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>إلغاء كتم الصوت</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>All</source>
        <comment>File formats</comment>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>إضافة ملفات</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>وسائط</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>File formats</comment>
        <translation>صوت</translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>مخططات URL المدعومة: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>المواقع المدعومة: {SERVICES}</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>إضافة عناوين URL</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>إدخال التوقيت</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>فتح قائمة تشغيل</translation>
    </message>
    <message>
        <source>Tesselo Playlists</source>
        <comment>File format</comment>
        <translation>قوائم تشغيل Tesselo</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>قائمة التشغيل</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>هل تريد حفظ قائمة التشغيل؟</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>هل تريد استبدال {FILE_NAME}؟</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>قائمة التشغيل</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>إعادة تسمية الفيديو</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>اختيار لون</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>حفظ قائمة التشغيل</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>ضبط مؤقت إعادة التحميل التلقائية</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Rows:</source>
        <translation>الصفوف:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>الأعمدة:</translation>
    </message>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>ضبط حجم الشبكة</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Set Offset</source>
        <comment>Header</comment>
        <translation>تعيين الإزاحة</translation>
    </message>
    <message>
        <source>Offset (ms):</source>
        <translation>الإزاحة (مللي ثانية):</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>&lt;p&gt;VLC player is required!&lt;/p&gt;</source>
        <translation>&lt;p&gt;مشغّل VLC مطلوب!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;يُرجى زيارة &lt;a href=&quot;{VLC_URL}&quot;&gt;موقع VLC الرسمي&lt;/a&gt; للاطلاع على طريقة تثبيته.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>لم يُعثر على عناوين URL صالحة!</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>لم يُعثر على عناوين URL أو ملفات صالحة!</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>لا توجد ملفات أو عناوين URL مدعومة!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>الملف غير موجود!</translation>
    </message>
    <message>
        <source>Cannot read the playlist!</source>
        <translation>تتعذّر قراءة قائمة التشغيل!</translation>
    </message>
    <message>
        <source>The playlist is too large to open!</source>
        <translation>قائمة التشغيل أكبر من أن تُفتح!</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>تنسيق قائمة التشغيل غير صالح!</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>قائمة التشغيل فارغة أو غير صالحة!</translation>
    </message>
    <message>
        <source>Cannot save the playlist!</source>
        <translation>يتعذّر حفظ قائمة التشغيل!</translation>
    </message>
    <message>
        <source>Cannot save the settings!</source>
        <translation>يتعذّر حفظ الإعدادات!</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>ملف السجل غير موجود!</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>حرج</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>تصحيح الأخطاء</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>استثناء غير معالَج</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;أُنهي البرنامج بسبب استثناء غير معالَج!&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;نرجو منك إرسال بلاغ عن الخطأ إلى &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;متتبّع الأخطاء&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
</context>
<context>
    <name>Grid Size</name>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message numerus="yes">
        <source>The system allows this program no more open files: %n video(s) were not added.</source>
        <translation>
            <numerusform>لا يسمح النظام لهذا البرنامج بفتح المزيد من الملفات: لم تتم إضافة %n مقطع فيديو.</numerusform>
            <numerusform>لا يسمح النظام لهذا البرنامج بفتح المزيد من الملفات: لم تتم إضافة %n مقطع فيديو.</numerusform>
            <numerusform>لا يسمح النظام لهذا البرنامج بفتح المزيد من الملفات: لم تتم إضافة %n مقطعَي فيديو.</numerusform>
            <numerusform>لا يسمح النظام لهذا البرنامج بفتح المزيد من الملفات: لم تتم إضافة %n مقاطع فيديو.</numerusform>
            <numerusform>لا يسمح النظام لهذا البرنامج بفتح المزيد من الملفات: لم تتم إضافة %n مقطع فيديو.</numerusform>
            <numerusform>لا يسمح النظام لهذا البرنامج بفتح المزيد من الملفات: لم تتم إضافة %n مقطع فيديو.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %1 videos can be open at once (Settings, Player): %n video(s) were not added.</source>
        <translation>
            <numerusform>لا يمكن فتح أكثر من %1 من مقاطع الفيديو في آنٍ واحد (الإعدادات، المشغّل): لم تتم إضافة %n مقطع فيديو.</numerusform>
            <numerusform>لا يمكن فتح أكثر من %1 من مقاطع الفيديو في آنٍ واحد (الإعدادات، المشغّل): لم تتم إضافة %n مقطع فيديو.</numerusform>
            <numerusform>لا يمكن فتح أكثر من %1 من مقاطع الفيديو في آنٍ واحد (الإعدادات، المشغّل): لم تتم إضافة %n مقطعَي فيديو.</numerusform>
            <numerusform>لا يمكن فتح أكثر من %1 من مقاطع الفيديو في آنٍ واحد (الإعدادات، المشغّل): لم تتم إضافة %n مقاطع فيديو.</numerusform>
            <numerusform>لا يمكن فتح أكثر من %1 من مقاطع الفيديو في آنٍ واحد (الإعدادات، المشغّل): لم تتم إضافة %n مقطع فيديو.</numerusform>
            <numerusform>لا يمكن فتح أكثر من %1 من مقاطع الفيديو في آنٍ واحد (الإعدادات، المشغّل): لم تتم إضافة %n مقطع فيديو.</numerusform>
        </translation>
    </message>
    <message>
        <source>No more videos can be added now: the system refused (%1).</source>
        <translation>لا يمكن إضافة المزيد من مقاطع الفيديو الآن: رفض النظام ذلك (%1).</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>اسحب ملفات الوسائط أو عناوين URL وأفلتها هنا</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Rows First</source>
        <translation>الصفوف أولًا</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>الأعمدة أولًا</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>ملاءمة</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>تمديد</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>تدوير 90</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>تدوير 180</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>تدوير 270</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>قلب عمودي</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>تبديل المحاور</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>تبديل المحاور العكسي</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>بلا تحويل</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>ملف واحد</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>المجلد (عشوائي)</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>برمجي</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>عتادي</translation>
    </message>
    <message>
        <source>Hardware SP</source>
        <translation>عتادي (SP)</translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation>وهمي</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>النسبة المئوية</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>التوقيت</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>القيم الافتراضية</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>قائمة التشغيل</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>متفرقات</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>البث</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>إيقاف مقاطع الفيديو الخلفية مؤقتًا في الوضع الفردي</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>إيقاف مقاطع الفيديو مؤقتًا عند تصغير النافذة</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>تعطيل شاشة التوقف أثناء التشغيل</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>السماح بتشغيل نسخة واحدة فقط</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>البقاء في المقدمة</translation>
    </message>
    <message>
        <source>Remember the window&apos;s size and place between starts</source>
        <translation>تذكّر حجم النافذة وموضعها بين مرات التشغيل</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>إظهار إطار التراكب حول الفيديو النشط</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>تفعيل قائمة العناصر الأخيرة، بحد أقصى</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>إخفاء التراكب بعد مهلة</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>إخفاء مؤشر الماوس بعد مهلة</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>حفظ موضع النافذة وحجمها</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>حفظ موضع تشغيل مقاطع الفيديو</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>حفظ حالة التشغيل / الإيقاف المؤقت لمقاطع الفيديو</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>التحذير من التغييرات غير المحفوظة</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>تعطيل الإيقاف المؤقت بالنقر الأيسر</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>تعطيل الانتقال بعجلة الماوس</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>ملاءمة خلايا الشبكة</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>ترتيب عشوائي عند التحميل</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>البدء من موضع عشوائي</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>مكتوم الصوت</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>تحديد حجم ملف السجل</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>تراكب معتم (لإصلاح الشاشة السوداء)</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>إخفاء صوري للتراكب (لإصلاح ظهوره فوق النوافذ الأخرى)</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>نوع النمط</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>المحلِّل</translation>
    </message>
    <message>
        <source>Not a valid regular expression: %1</source>
        <translation>تعبير نمطي غير صالح: %1</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>فتح ملف السجل</translation>
    </message>
    <message>
        <source>The resolver pattern &quot;%1&quot; is not a valid regular expression: %2</source>
        <translation>نمط المحلِّل «%1» ليس تعبيرًا نمطيًا صالحًا: %2</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>(عناصر)</translation>
    </message>
    <message>
        <source>Most videos open at once</source>
        <translation>الحد الأقصى لمقاطع الفيديو المفتوحة معًا</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(مقاطع)</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>المُهل</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>مهلة تهيئة الفيديو</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(ث)</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>وضع مزامنة الانتقال</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>وضع الشبكة</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>حجم الشبكة</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>وضع الأبعاد</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>التحويل</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>وضع التكرار</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>وضع الصوت</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>مقاطع البث</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>جودة البث</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>مدة إعادة التحميل التلقائية</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>(د)</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>محلِّل URL ذو الأولوية</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>أنماط أولوية المحلِّل</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>صيغة أحرف البدل</translation>
    </message>
    <message>
        <source>The asterisk</source>
        <translation>علامة النجمة</translation>
    </message>
    <message>
        <source>* matches zero or more characters.</source>
        <translation>* تطابق صفرًا أو أكثر من الأحرف.</translation>
    </message>
    <message>
        <source>The question mark</source>
        <translation>علامة الاستفهام</translation>
    </message>
    <message>
        <source>? matches exactly one character.</source>
        <translation>? تطابق حرفًا واحدًا بالضبط.</translation>
    </message>
    <message>
        <source>For Host Wildcard only:</source>
        <translation>لنوع «حرف بدل المضيف» فقط:</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>حجم ملف السجل</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>ميغابايت</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>عدد ملفات السجل المحفوظة</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>مستويات التسجيل</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>مستوى السجل</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>مستوى السجل (VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>مفكّك ترميز الفيديو</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>مقاطع الفيديو لكل عملية</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>خيارات VLC</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>المرجع</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>تجريبي</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>الأفضل</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>الأسوأ</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>الأفضل (صوت فقط)</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>الأسوأ (صوت فقط)</translation>
    </message>
    <message>
        <source>If you have a handful of free time and a desire to support this project, please &lt;a href=&quot;{URL}&quot;&gt;help with the translation&lt;/a&gt;. No coding skills or special software is required!</source>
        <translation>إذا كان لديك بعض الوقت والرغبة في دعم هذا المشروع، فيُرجى &lt;a href=&quot;{URL}&quot;&gt;المساعدة في الترجمة&lt;/a&gt;. لا يلزم أي خبرة برمجية أو برامج خاصة!</translation>
    </message>
    <message>
        <source>Use {RESOLVER} for HLS streams when possible</source>
        <translation>استخدام {RESOLVER} لبث HLS عند الإمكان</translation>
    </message>
    <message>
        <source>{PATTERN} will match both {DOMAIN} and {SUBDOMAIN}</source>
        <translation>سيطابق {PATTERN} كلًّا من {DOMAIN} و{SUBDOMAIN}</translation>
    </message>
    <message>
        <source>{PATTERN} will match subdomains &lt;b&gt;only&lt;/b&gt;</source>
        <translation>سيطابق {PATTERN} النطاقات الفرعية &lt;b&gt;فقط&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Start live streams at the live edge</source>
        <translation>بدء البث المباشر من أحدث نقطة</translation>
    </message>
    <message>
        <source>Choose the stream quality by the cell&apos;s size</source>
        <translation>اختيار جودة البث حسب حجم الخلية</translation>
    </message>
    <message>
        <source>Sync lock: hold the other videos while one buffers (else leave it out)</source>
        <translation>قفل المزامنة: إيقاف مقاطع الفيديو الأخرى مؤقتًا أثناء تخزين أحدها مؤقتًا (وإلا فاستبعاده)</translation>
    </message>
    <message>
        <source>Stop decoding the pictures of videos out of sight (sound plays on)</source>
        <translation>إيقاف فك ترميز صور مقاطع الفيديو غير المرئية (يستمر الصوت)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>حرف بدل المضيف</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>حرف بدل URL</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>تعبير نمطي لـ URL</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>انتهت عملية المشغّل بشكل غير متوقع</translation>
    </message>
    <message>
        <source>Could not start a player process</source>
        <translation>تعذّر بدء عملية المشغّل</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>تعذّر تحليل URL</translation>
    </message>
    <message>
        <source>Stream is offline</source>
        <translation>البث غير متصل</translation>
    </message>
    <message>
        <source>Not a media file</source>
        <translation>ليس ملف وسائط</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>ملف تالف</translation>
    </message>
    <message>
        <source>Unknown or unsupported format</source>
        <translation>تنسيق غير معروف أو غير مدعوم</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>File not readable</source>
        <translation>تتعذّر قراءة الملف</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>ملف فارغ</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>المضيف غير موجود</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>رُفض الاتصال</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>تعذّر تحميل الوسائط</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>انتهت مهلة التخزين المؤقت</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>انتهت مهلة استخراج مسار الوسائط</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>انتهت مهلة ضبط الحالة الأولية</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>تعذّرت تهيئة الفيديو متوقفًا مؤقتًا</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>توقف الفيديو قبل التهيئة</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>انتهى البث المباشر</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>توقف الفيديو بشكل غير متوقع</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>خطأ في المشغّل</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>انتهت مهلة فحص الوسائط</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>فشل فحص الوسائط</translation>
    </message>
    <message>
        <source>The media&apos;s description is too large to pass on</source>
        <translation>وصف الوسائط أكبر من أن يُنقل</translation>
    </message>
    <message>
        <source>Video output failed</source>
        <translation>فشل إخراج الفيديو</translation>
    </message>
    <message>
        <source>Message too large for the channel</source>
        <translation>الرسالة أكبر من سعة القناة</translation>
    </message>
</context>
<context>
    <name>Video Info</name>
    <message>
        <source>Speed: %L1</source>
        <translation>السرعة: %L1</translation>
    </message>
    <message>
        <source>Zoom: %L1</source>
        <translation>التكبير: %L1</translation>
    </message>
    <message>
        <source>Crop: L%1 T%2 R%3 B%4</source>
        <translation>الاقتصاص: يسار %1 أعلى %2 يمين %3 أسفل %4</translation>
    </message>
    <message>
        <source>Behind the live edge</source>
        <translation>متأخر عن البث المباشر</translation>
    </message>
    <message>
        <source>Offset {OFFSET} s</source>
        <translation>الإزاحة {OFFSET} ث</translation>
    </message>
    <message>
        <source>Offset in the sync lock</source>
        <translation>الإزاحة في قفل المزامنة</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Playing URL directly</source>
        <translation>جارٍ تشغيل URL مباشرةً</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>جارٍ تحليل URL عبر {RESOLVER_NAME}</translation>
    </message>
    <message>
        <source>Picking URL resolvers</source>
        <translation>جارٍ اختيار محلِّلات URL</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>جارٍ فحص الوسائط</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>جارٍ تحضير إخراج الفيديو</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>جارٍ التخزين المؤقت</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>جارٍ التهيئة</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>The data folder {path} cannot be written: settings and the log will not be kept.</source>
        <translation>تتعذّر الكتابة في مجلد البيانات {path}: لن تُحفظ الإعدادات ولا السجل.</translation>
    </message>
    <message>
        <source>These files or URLs could not be opened:</source>
        <translation>تعذّر فتح هذه الملفات أو عناوين URL:</translation>
    </message>
    <message>
        <source>Parts of the playlist {path} could not be opened:</source>
        <translation>تعذّر فتح أجزاء من قائمة التشغيل {path}:</translation>
    </message>
    <message>
        <source>Cannot save snapshot unless all videos are initialized</source>
        <translation>لا يمكن حفظ لقطة حالة قبل تهيئة جميع مقاطع الفيديو</translation>
    </message>
    <message>
        <source>Cannot load snapshot unless all videos are initialized</source>
        <translation>لا يمكن تحميل لقطة حالة قبل تهيئة جميع مقاطع الفيديو</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read: the default settings are used and changes will not be kept.</source>
        <translation>تتعذّر قراءة ملف الإعدادات {path}: ستُستخدم الإعدادات الافتراضية ولن تُحفظ التغييرات.</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give, and saving settings will rewrite it.</source>
        <translation>تتعذّر قراءة ملف الإعدادات {path} كاملًا: ستُستخدم الإعدادات الافتراضية لما تعذّرت قراءته منه، وسيُعاد كتابة الملف عند حفظ الإعدادات.</translation>
    </message>
    <message>
        <source>The settings file {path} cannot be read whole: the default settings are used for what it could not give. The file as it was is kept in {copy}.</source>
        <translation>تتعذّر قراءة ملف الإعدادات {path} كاملًا: ستُستخدم الإعدادات الافتراضية لما تعذّرت قراءته منه. حُفظت نسخة من الملف كما كان في {copy}.</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>لا يمكن تعطيل مساري الفيديو والصوت معًا</translation>
    </message>
    <message>
        <source>This desktop cannot show videos of the driver {DRIVER} in the window: they play with the driver {SOFTWARE}.</source>
        <translation>لا يستطيع سطح المكتب هذا عرض مقاطع الفيديو ببرنامج التشغيل {DRIVER} داخل النافذة: ستُشغَّل ببرنامج التشغيل {SOFTWARE}.</translation>
    </message>
</context>
</TS>
