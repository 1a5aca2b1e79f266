<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Qt's own windows in Bengali (the file dialog, the print window and its page setup, the boxes
     they ask with): Debian ships no Bengali translation of Qt. Each source is the text Qt 6.4 asks for. -->
<TS version="2.1" language="bn_IN" sourcelanguage="en">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>ড্রাইভ</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>ফোল্ডার</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Banner Pages</source>
        <translation>ব্যানার পাতা</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>বিলের তথ্য:</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>সংরক্ষিত</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>গোপনীয়</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>দিনে (06:00 থেকে 17:59)</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>শেষে:</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>আপাতত ধরে রাখুন</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>কাজ</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>কাজের নিয়ন্ত্রণ</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>কাজের অগ্রাধিকার:</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>রাতে (18:00 থেকে 05:59)</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>কোনোটি নয়</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>এখনই প্রিন্ট</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>কখন প্রিন্ট:</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>দ্বিতীয় শিফটে (16:00 থেকে 23:59)</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>গোপন</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>নির্দিষ্ট সময়ে</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>সাধারণ</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>শুরুতে:</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>তৃতীয় শিফটে (00:00 থেকে 07:59)</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>অতি গোপন</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>গোপন নয়</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>সপ্তাহান্তে (শনিবার থেকে রবিবার)</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 আগে থেকেই আছে।
আপনি কি এটি প্রতিস্থাপন করতে চান?</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ফোল্ডারটি পাওয়া যায়নি।
ফোল্ডারের নাম ঠিক দেওয়া হয়েছে কি না দেখে নিন।</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ফাইলটি পাওয়া যায়নি।
ফাইলের নাম ঠিক দেওয়া হয়েছে কি না দেখে নিন।</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>বেছে নিন</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>মুছে ফেলুন</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>নতুন ফোল্ডার</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>নাম বদলান</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>সংরক্ষণ</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>সব ফাইল (*)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>আপনি কি নিশ্চিত যে &apos;%1&apos; মুছে ফেলতে চান?</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>পিছনে</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>বিস্তারিত দৃশ্যে দেখুন</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>তালিকা দৃশ্যে দেখুন</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>নতুন ফোল্ডার তৈরি করুন</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>একটি নতুন ফোল্ডার তৈরি করুন</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছে ফেলা</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>বিস্তারিত দৃশ্য</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>ফোল্ডার</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ফোল্ডার:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ফাইলের নাম:</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ফাইল</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ফাইলের ধরন:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>ফোল্ডার বেছে নিন</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>সামনে</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>পিছনে যান</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>সামনে যান</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>উপরের ফোল্ডারে যান</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>তালিকা দৃশ্য</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>স্থান ও বুকমার্কের তালিকা</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>এখানে দেখুন:</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>নতুন ফোল্ডার</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>ফাইল খুলুন</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>উপরের ফোল্ডার</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>ফাইল সংরক্ষণ</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>দেখান: </translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>লুকানো ফাইল দেখান</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>সাইডবার</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>কম্পিউটার</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>বদলের তারিখ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>আকার</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>ধরন</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>No such file or directory</source>
        <translation>এমন কোনো ফাইল বা ফোল্ডার নেই</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Cicero (CC)</source>
        <translation>সিসেরো (CC)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>নিজের মাপ</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>দিদো (DD)</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>উচ্চতা:</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>ইঞ্চি (in)</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>আড়াআড়ি</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>মার্জিন</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>মিলিমিটার (mm)</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>পাতা কোন দিকে</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>পাতার বিন্যাস</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>পাতার ক্রম:</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>পাতার মাপ:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>এক শিটে পাতা:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>কাগজ</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>কাগজ কোথা থেকে:</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>পাইকা (P̸)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>পয়েন্ট (pt)</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>খাড়া</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>উল্টো আড়াআড়ি</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>উল্টো খাড়া</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>প্রস্থ:</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>নিচের মার্জিন</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>বাঁ দিকের মার্জিন</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>মিমি</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>ডান দিকের মার্জিন</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>উপরের মার্জিন</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 ইঞ্চি</translation>
    </message>
    <message>
        <source>A3 Extra</source>
        <translation>A3 এক্সট্রা</translation>
    </message>
    <message>
        <source>A4 Extra</source>
        <translation>A4 এক্সট্রা</translation>
    </message>
    <message>
        <source>A4 Plus</source>
        <translation>A4 প্লাস</translation>
    </message>
    <message>
        <source>A4 Small</source>
        <translation>A4 ছোট</translation>
    </message>
    <message>
        <source>A5 Extra</source>
        <translation>A5 এক্সট্রা</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>আর্কিটেক্ট A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>আর্কিটেক্ট B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>আর্কিটেক্ট C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>আর্কিটেক্ট D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>আর্কিটেক্ট E</translation>
    </message>
    <message>
        <source>B5 Extra</source>
        <translation>B5 এক্সট্রা</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>ডাবল পোস্টকার্ড</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>খাম B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>খাম B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>খাম B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>খাম C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>খাম C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>খাম C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>খাম C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>খাম C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>খাম C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>খাম C6</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>খাম C65</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>খাম C7</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>খাম Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>খাম Chou 4</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>খাম DL</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>আমন্ত্রণের খাম</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>খাম ইতালীয়</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>খাম Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>খাম Kaku 3</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>খাম মনার্ক</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>খাম PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>খাম PRC 10</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>খাম PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>খাম PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>খাম PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>খাম PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>খাম PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>খাম PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>খাম PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>খাম PRC 9</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>খাম পার্সোনাল</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>খাম US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>খাম US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>খাম US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>খাম US 14</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>খাম US 9</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>এক্সিকিউটিভ (7.25 x 10.5 ইঞ্চি)</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>এক্সিকিউটিভ (7.5 x 10 ইঞ্চি)</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>ফ্যান-ফোল্ড জার্মান (8.5 x 12 ইঞ্চি)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>ফ্যান-ফোল্ড জার্মান লিগাল (8.5 x 13 ইঞ্চি)</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>ফ্যান-ফোল্ড US (14.875 x 11 ইঞ্চি)</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>ফোলিও (8.27 x 13 ইঞ্চি)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>লেজার / ANSI B</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>লিগাল</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>লিগাল এক্সট্রা</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>লেটার / ANSI A</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>লেটার এক্সট্রা</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>লেটার প্লাস</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>লেটার ছোট</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>নোট</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K বড়</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>পোস্টকার্ড</translation>
    </message>
    <message>
        <source>Quarto</source>
        <translation>কোয়ার্টো</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>স্টেটমেন্ট</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>সুপার A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>সুপার B</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>ট্যাবলয়েড / ANSI B</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>ট্যাবলয়েড এক্সট্রা</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;No</source>
        <translation>না</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>হ্যাঁ</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>থামান</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>প্রয়োগ করুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>বাদ দিন</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>সাহায্য</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>উপেক্ষা করুন</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>সবগুলোতে না</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>আগের মতো করুন</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>সব সংরক্ষণ</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>সবগুলোতে হ্যাঁ</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 আগে থেকেই আছে।
আপনি কি এটি প্রতিস্থাপন করতে চান?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 একটি ফোল্ডার।
অন্য একটি ফাইলের নাম বেছে নিন।</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>বিকল্প &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>বিকল্প &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>সব পাতা</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>নিচ থেকে উপরে, বাঁ থেকে ডানে</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>নিচ থেকে উপরে, ডান থেকে বাঁয়ে</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>জোড় পাতা</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>বাঁ থেকে ডানে, নিচ থেকে উপরে</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>বাঁ থেকে ডানে, উপর থেকে নিচে</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>এই কম্পিউটারে ফাইল</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>বিজোড় পাতা</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>প্রিন্ট</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>ফাইলে প্রিন্ট …</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>ফাইলে প্রিন্ট (PDF)</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>ডান থেকে বাঁয়ে, নিচ থেকে উপরে</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>ডান থেকে বাঁয়ে, উপর থেকে নিচে</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>উপর থেকে নিচে, বাঁ থেকে ডানে</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>উপর থেকে নিচে, ডান থেকে বাঁয়ে</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF ফাইল তৈরি</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Job Options</source>
        <translation>কাজের বিকল্প</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>প্রিন্টারের বৈশিষ্ট্য</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>উন্নত</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>পাতা</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>কয়েকটি বিকল্প একে অপরের সঙ্গে মেলে না। সেগুলো ঠিক করে নিন।</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Collate</source>
        <translation>কপি ক্রমে সাজান</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>রঙিন</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>রং</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>কপি</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>কপির সংখ্যা:</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>এই পাতা</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>কাগজের দুই পিঠে প্রিন্ট</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>সাদা-কালো</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>লম্বা দিকে বাঁধাই</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>বন্ধ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>বিকল্প</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>প্রিন্টের সেটিংস</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>কোন পাতা:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>পাতা</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>পাতা</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>সব পাতা</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>কোন পাতাগুলো</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>উল্টো ক্রমে</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>বাছাই করা অংশ</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>ছোট দিকে বাঁধাই</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>কমা দিয়ে আলাদা করে পাতা বা পাতার পরিসর লিখুন। পরিসর মানে হাইফেনে জোড়া দুটি সংখ্যা। যেমন: 3,5-7,9 লিখলে 3, 5, 6, 7 ও 9 নম্বর পাতা প্রিন্ট হবে।</translation>
    </message>
    <message>
        <source>to</source>
        <translation>থেকে</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>&amp;Name:</source>
        <translation>নাম:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>অবস্থান:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>ফাইল:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>বৈশিষ্ট্য</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>প্রিভিউ</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>প্রিন্টার</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>ধরন:</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>বাঁয়ে সরান</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>ডানে সরান</translation>
    </message>
</context>
</TS>
