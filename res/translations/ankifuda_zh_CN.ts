<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ja">
<context>
    <name></name>
    <message id="s32000">
        <source>ファイルが見つかりません。表示するファイルを設定して下さい。</source>
        <extracomment>Stands in the card instead of an item when the deck file is missing.</extracomment>
        <translation>找不到文件。请选择要显示的文件。</translation>
    </message>
    <message id="s32001">
        <source>編集後に再表示させて下さい。</source>
        <extracomment>Stands in the card while the deck is being edited in another program.</extracomment>
        <translation>编辑完成后请重新显示。</translation>
    </message>
    <message id="s32002">
        <source>先頭項目の表示</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>显示第一项</translation>
    </message>
    <message id="s32003">
        <source>次の項目の表示</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>显示下一项</translation>
    </message>
    <message id="s32004">
        <source>前の項目の表示</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>显示上一项</translation>
    </message>
    <message id="s32005">
        <source>終了する</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>退出</translation>
    </message>
    <message id="s32006">
        <source>表示ファイルの変更</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>更换卡片文件</translation>
    </message>
    <message id="s32007">
        <source>表示ファイルの編集</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>编辑卡片文件</translation>
    </message>
    <message id="s32008">
        <source>編集後ファイルの再表示</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>编辑后重新显示卡片文件</translation>
    </message>
    <message id="s32009">
        <source>表示項目をチェックファイルに追加</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>将当前项目加入复习文件</translation>
    </message>
    <message id="s32010">
        <source>オプションの設定</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>选项设置</translation>
    </message>
    <message id="s32011">
        <source>ファイルが壊れているか、または不適切な操作をしました。終了しますから再起動して下さい。</source>
        <extracomment>Message box; the program ends after it.</extracomment>
        <translation>文件已损坏，或进行了不正确的操作。程序即将退出，请重新启动。</translation>
    </message>
    <message id="s32012">
        <source>原文を表示する</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>显示原文</translation>
    </message>
    <message id="s32014">
        <source>インターネット接続環境は整っていますか。モデムの電源は入っていますか。

動作確認をしたのは Internet Explorer です。</source>
        <extracomment>Message box before the maker&apos;s home page is opened in the browser.</extracomment>
        <translation>网络连接是否已准备好？调制解调器的电源是否已打开？

已使用 Internet Explorer 测试过。</translation>
    </message>
    <message id="s32015">
        <source>シェルを実行することができません。ファイルの関連付けが正しく設定されているか確認して下さい。

または、マウスの右クリックのメニューでテキストを編集して下さい。</source>
        <extracomment>Message box.</extracomment>
        <translation>无法通过系统打开该文件。请确认该文件类型已正确关联到程序。

或者，请使用鼠标右键菜单编辑文本。</translation>
    </message>
    <message id="s32017">
        <source>他のアプリケーションを終了させて実行して下さい。</source>
        <extracomment>Message box when automatic display cannot start its timer; the program ends after it.</extracomment>
        <translation>请关闭其他应用程序后再试。</translation>
    </message>
    <message id="s32019">
        <source>指定のエディタを起動することができません。</source>
        <extracomment>Message box.</extracomment>
        <translation>无法启动指定的编辑器。</translation>
    </message>
    <message id="s32020">
        <source>オプションの設定でエディタを設定して下さい。</source>
        <extracomment>Message box.</extracomment>
        <translation>请在选项设置中指定编辑器。</translation>
    </message>
    <message id="s32023">
        <source>処理が終了しました。</source>
        <extracomment>Message box.</extracomment>
        <translation>处理完成。</translation>
    </message>
    <message id="s32024">
        <source>必要事項が入力されていません。</source>
        <extracomment>Message box.</extracomment>
        <translation>有必填项尚未填写。</translation>
    </message>
    <message id="s32026">
        <source>これで削除すると復活させることはできません。</source>
        <extracomment>Message box before a file is deleted.</extracomment>
        <translation>在此删除的文件将无法恢复。</translation>
    </message>
    <message id="s32027">
        <source>自動手動の切替</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>切换自动/手动显示</translation>
    </message>
    <message id="s32028">
        <source>自動表示時に原文も表示</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>自动显示时也显示原文</translation>
    </message>
    <message id="s32029">
        <source>一般的にファイル編集</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>编辑任意文件</translation>
    </message>
    <message id="s32030">
        <source>ファイルの削除</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>删除文件</translation>
    </message>
    <message id="s32031">
        <source>ヘルプの目次</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>帮助目录</translation>
    </message>
    <message id="s32032">
        <source>項目番号指定</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>按编号跳转到项目</translation>
    </message>
    <message id="s32033">
        <source>ファイルのパス名が不適当です。このファイルは変換できません。</source>
        <extracomment>Message box.</extracomment>
        <translation>文件路径不合适。无法转换此文件。</translation>
    </message>
    <message id="s32034">
        <source>ファイル名にスペースが入っています。別のファイルを選択して下さい。</source>
        <extracomment>Message box.</extracomment>
        <translation>文件名中含有空格。请选择其他文件。</translation>
    </message>
    <message id="s32035">
        <source>これは現在表示しているファイルです。</source>
        <extracomment>Message box.</extracomment>
        <translation>这是当前正在显示的文件。</translation>
    </message>
    <message id="s32036">
        <source>項目を全部表示させたときだけ有効です。</source>
        <extracomment>Message box.</extracomment>
        <translation>仅在所有项目都显示过一遍后才可使用。</translation>
    </message>
    <message id="s32037">
        <source>番号が不適当です。</source>
        <extracomment>Message box.</extracomment>
        <translation>编号无效。</translation>
    </message>
    <message id="s32771">
        <source>画面上のボタンの説明</source>
        <extracomment>A command of the card&apos;s right-click menu.</extracomment>
        <translation>窗口按钮说明</translation>
    </message>
    <message id="s32772">
        <source>青柳庵ホームページへ</source>
        <extracomment>A command of the card&apos;s right-click menu.</extracomment>
        <translation>访问青柳庵主页</translation>
    </message>
    <message id="s32773">
        <source>エディタの起動</source>
        <extracomment>A command of the card&apos;s right-click menu.</extracomment>
        <translation>启动编辑器</translation>
    </message>
    <message id="s32774">
        <source>データ作成上の留意点</source>
        <extracomment>A command of the card&apos;s right-click menu.</extracomment>
        <translation>编写卡片文件的注意事项</translation>
    </message>
    <message id="s32776">
        <source>次の空欄を表示	.</source>
        <extracomment>A command of the card&apos;s right-click menu. After the tab comes its key, which stays &quot;.&quot;.</extracomment>
        <translation>显示下一处空白	.</translation>
    </message>
    <message id="s32777">
        <source>学習の記録...	S</source>
        <translation>学习记录...	S</translation>
    </message>
    <message id="s33000">
        <source>このファイルには表示できる項目がありません。

項目は一行にひとつ書きます。空行と、空白・タブ・セミコロンで始まる行は読み飛ばされます。</source>
        <extracomment>Stands in the card when the deck holds no item at all.</extracomment>
        <translation>此文件中没有可显示的项目。

每行写一个项目。空行以及以空格、制表符或分号开头的行将被跳过。</translation>
    </message>
    <message id="s33001">
        <source>表示項目を次のファイルに書き込めませんでした。

%1

フォルダに書き込めるか、ディスクに空きがあるか確認して下さい。</source>
        <extracomment>Message box. %1: the path of the check file.</extracomment>
        <translation>无法将当前项目写入以下文件：

%1

请确认该文件夹可以写入，并且磁盘有剩余空间。</translation>
    </message>
    <message id="s33010">
        <source>%1 から %2 までの範囲</source>
        <extracomment>Label of the go-to-item window. %1: the first item number (1), %2: the last one.</extracomment>
        <translation>%1 至 %2</translation>
    </message>
    <message id="s33011">
        <source>ファイルを削除できませんでした。

%1

%2</source>
        <extracomment>Message box. %1: the path of the file; %2: why (one of the next two texts, or the system&apos;s own words).</extracomment>
        <translation>无法删除文件。

%1

%2</translation>
    </message>
    <message id="s33012">
        <source>ファイルが見つかりません。</source>
        <extracomment>Why a file was not deleted: %2 of the text before.</extracomment>
        <translation>找不到文件。</translation>
    </message>
    <message id="s33013">
        <source>フォルダは削除できません。</source>
        <extracomment>Why a file was not deleted: %2 of the text before.</extracomment>
        <translation>不能删除文件夹。</translation>
    </message>
    <message id="s33014">
        <source>ファイルを変換しています...</source>
        <extracomment>The progress window while a file is converted.</extracomment>
        <translation>正在转换文件...</translation>
    </message>
    <message id="s33020">
        <source>ファイルが大きすぎます。2 GB (2147483647 バイト) を超えるファイルは表示できません。

ファイルを分けて下さい。</source>
        <extracomment>Stands in the card for a deck over 2 GiB.</extracomment>
        <translation>文件太大。无法显示超过 2 GB（2147483647 字节）的文件。

请将文件拆分。</translation>
    </message>
    <message id="s33021">
        <source>文字コード: Shift-JIS</source>
        <extracomment>Tooltip of the deck&apos;s path: the encoding the deck was read in.</extracomment>
        <translation>编码：Shift-JIS</translation>
    </message>
    <message id="s33022">
        <source>文字コード: UTF-8</source>
        <extracomment>Tooltip of the deck&apos;s path: the encoding the deck was read in.</extracomment>
        <translation>编码：UTF-8</translation>
    </message>
    <message id="s33023">
        <source>文字コード: UTF-8 (BOM 付き)</source>
        <extracomment>Tooltip of the deck&apos;s path: the encoding the deck was read in.</extracomment>
        <translation>编码：UTF-8（带 BOM）</translation>
    </message>
    <message id="s33024">
        <source>文字コード: Shift-JIS と UTF-8 (行ごとに判別)</source>
        <extracomment>Tooltip of the deck&apos;s path: the encoding the deck was read in.</extracomment>
        <translation>编码：Shift-JIS 和 UTF-8（逐行判断）</translation>
    </message>
    <message id="s33025">
        <source>Shift-JIS としても UTF-8 としても読めない行があります。読めないバイトは � で表示します。</source>
        <extracomment>Message box, once for a deck.</extracomment>
        <translation>有些行既不是有效的 Shift-JIS，也不是有效的 UTF-8。无法读取的字节显示为 �。</translation>
    </message>
    <message id="s33040">
        <source>アンキフダ用ファイル</source>
        <extracomment>Title of a file dialog.</extracomment>
        <translation>Ankifuda 卡片文件</translation>
    </message>
    <message id="s33041">
        <source>テキストファイル (*.TXT,*.HPS)</source>
        <extracomment>A filter of a file dialog: the patterns in parentheses stay as they are.</extracomment>
        <translation>文本文件 (*.TXT,*.HPS)</translation>
    </message>
    <message id="s33042">
        <source>チェックファイル (CK*.TXT,CK*.HPS)</source>
        <extracomment>A filter of a file dialog: the patterns in parentheses stay as they are.</extracomment>
        <translation>复习文件 (CK*.TXT,CK*.HPS)</translation>
    </message>
    <message id="s33043">
        <source>すべてのファイル (*.*)</source>
        <extracomment>A filter of a file dialog: the patterns in parentheses stay as they are.</extracomment>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message id="s33044">
        <source>削除するファイル</source>
        <extracomment>Title of a file dialog.</extracomment>
        <translation>要删除的文件</translation>
    </message>
    <message id="s33045">
        <source>アンキフダ (*.TXT,*.HPS,*.AKF)</source>
        <extracomment>A filter of a file dialog: the patterns in parentheses stay as they are.</extracomment>
        <translation>Ankifuda 文件 (*.TXT,*.HPS,*.AKF)</translation>
    </message>
    <message id="s33046">
        <source>編集するファイル</source>
        <extracomment>Title of a file dialog.</extracomment>
        <translation>要编辑的文件</translation>
    </message>
    <message id="s33047">
        <source>エディタ (*.EXE)</source>
        <extracomment>A filter of a file dialog: the patterns in parentheses stay as they are.</extracomment>
        <translation>编辑器 (*.EXE)</translation>
    </message>
    <message id="s33048">
        <source>変更するエディタ</source>
        <extracomment>Title of a file dialog.</extracomment>
        <translation>选择编辑器</translation>
    </message>
    <message id="s33049">
        <source>ファイル変換</source>
        <extracomment>Title of a file dialog.</extracomment>
        <translation>要转换的文件</translation>
    </message>
    <message id="s33050">
        <source>ファイル (*.AKF,*.LZH)</source>
        <extracomment>A filter of a file dialog: the patterns in parentheses stay as they are.</extracomment>
        <translation>文件 (*.AKF,*.LZH)</translation>
    </message>
    <message id="s33051">
        <source>ヘルプファイルが見つかりません。</source>
        <extracomment>The help window, when its file is missing; the file&apos;s path follows on the next line.</extracomment>
        <translation>找不到帮助文件。</translation>
    </message>
    <message id="s33052">
        <source>ヘルプ</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>帮助</translation>
    </message>
    <message id="s33100">
        <source>ファイルを変換できませんでした。

%1

%2</source>
        <translation>无法转换文件。

%1

%2</translation>
    </message>
    <message id="s33101">
        <source>変換するファイルそのものです。書き込むと元のファイルが失われます。</source>
        <translation>这就是要转换的文件本身；写入它会丢失该文件。</translation>
    </message>
    <message id="s33102">
        <source>通常のファイルではありません。</source>
        <translation>这不是普通文件。</translation>
    </message>
    <message id="s33103">
        <source>パスワードに Shift-JIS で表せない文字が入っています。日本語と英数字など、Shift-JIS の文字だけで入力して下さい。</source>
        <translation>密码中含有 Shift-JIS 无法表示的字符。请只使用 Shift-JIS 中的字符，例如日文、英文字母和数字。</translation>
    </message>
    <message id="s33200">
        <source>アンキフダはすでに起動していますが、応答がありません。

起動中のアンキフダを終了してから (反応しない場合はシステムモニターなどで)、もう一度起動して下さい。</source>
        <translation>Ankifuda 已在运行，但没有响应。

请先结束正在运行的 Ankifuda（若无反应，可使用系统监视器），然后再次启动。</translation>
    </message>
    <message id="s33201">
        <source>このファイルは、読み込もうとするとデータが来るまで待たされるため、表示できません。テキストファイルではなく、装置やシステムの窓口です。

表示するファイルを設定して下さい。</source>
        <translation>无法显示此文件：读取它时需要等待数据到来。它不是文本文件，而是设备或系统接口。

请选择要显示的文件。</translation>
    </message>
    <message id="s34000">
        <source>復習の記録に次のファイルを使えません。

%1

%2

学習はこのまま、いつもの順で続けられます。記録できない復習は覚えておき、ファイルに書き込めるようになりしだい記録します（最後に試すのはアンキフダの終了時です）。</source>
        <translation>无法用以下文件保存复习记录：

%1

%2

可以继续按平常的顺序学习。无法记录的复习会暂时保留，一旦文件可以写入即会记录（最后一次尝试在 Ankifuda 退出时）。</translation>
    </message>
    <message id="s34001">
        <source>フォルダまたはファイルに書き込めません。</source>
        <translation>无法写入该文件夹或文件。</translation>
    </message>
    <message id="s34002">
        <source>ファイルが壊れているか、復習の記録のファイルではありません。このファイルを別の場所に移すか名前を変えると、新しい記録が始まります。</source>
        <translation>文件已损坏，或者不是复习记录文件。请移动或重命名它，新的记录将重新开始。</translation>
    </message>
    <message id="s34003">
        <source>ほかのプログラムがこのファイルを使っています。</source>
        <translation>另一个程序正在使用此文件。</translation>
    </message>
    <message id="s34004">
        <source>ディスクに空きがありません。</source>
        <translation>磁盘已满。</translation>
    </message>
    <message id="s34005">
        <source>このファイルは新しい版のアンキフダで作られたため、この版では使えません。</source>
        <translation>此文件由更新版本的 Ankifuda 创建，本版本无法使用。</translation>
    </message>
    <message id="s34006">
        <source>データベースの応答: %1</source>
        <translation>数据库的回应：%1</translation>
    </message>
    <message id="s34007">
        <source>実行中に、ファイルが別のものに置き換えられたか、上書きされたか、削除されました。</source>
        <translation>程序运行期间，该文件被替换、覆盖或删除了。</translation>
    </message>
    <message id="s34010">
        <source>今日の復習: あと %1 項目</source>
        <translation>今天待复习：还有 %1 项</translation>
    </message>
    <message id="s34011">
        <source> 復習 </source>
        <translation> 复习 </translation>
    </message>
    <message id="s34012">
        <source>復習の時期が来た項目を先に表示します。やめるには、オプションの設定の学習オプションで「復習の時期が来た項目を先に表示する」を外して下さい。</source>
        <translation>今天到期复习的项目先显示。若要关闭，请在选项设置的学习选项中取消“先显示到期复习的项目”。</translation>
    </message>
    <message id="s34013">
        <source>今日の復習 %1</source>
        <translation>今天复习 %1</translation>
    </message>
    <message id="s34014">
        <source>今日の復習は終わりました。ここからはいつもの順に表示します。</source>
        <translation>今天的复习已完成。接下来按通常的顺序显示。</translation>
    </message>
    <message id="s34015">
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="s34016">
        <source>復習では「忘れた」の印になります。Ctrl+Z で取り消せます。</source>
        <translation>在复习中也表示“忘记了”。按 Ctrl+Z 可撤销复习。</translation>
    </message>
    <message id="s34020">
        <source>パラメータは 21 個の数をコンマで区切って入力して下さい（今は %1 個です）。空欄にすると標準の値を使います。</source>
        <translation>请输入以逗号分隔的 21 个数作为参数（现在有 %1 个）。留空则使用标准值。</translation>
    </message>
    <message id="s34021">
        <source>パラメータの %1 番目「%2」は数ではありません。小数点には「.」を使います。</source>
        <translation>第 %1 个参数“%2”不是数字。小数点请使用“.”。</translation>
    </message>
    <message id="s34022">
        <source>パラメータの %1 番目 %2 は、%3 から %4 までの数にして下さい。</source>
        <translation>第 %1 个参数 %2 必须是 %3 到 %4 之间的数。</translation>
    </message>
    <message id="s34023">
        <source>空欄: 標準の値 (FSRS-6)</source>
        <translation>留空：使用标准值 (FSRS-6)</translation>
    </message>
    <message id="s34040">
        <source>空欄: 同期しない</source>
        <translation>留空：不同步</translation>
    </message>
    <message id="s34041">
        <source>同期フォルダ %1 を使えません: %2
復習はこのコンピュータに記録され続けます。</source>
        <translation>无法使用同步文件夹 %1：%2
复习仍记录在本机上。</translation>
    </message>
    <message id="s34042">
        <source>復習ログ %1 を使えません: %2</source>
        <translation>无法使用复习日志 %1：%2</translation>
    </message>
    <message id="s34043">
        <source>復習ログ %2 の %1 行は壊れているので読みませんでした。</source>
        <translation>复习日志 %2 中有 %1 行已损坏，已跳过。</translation>
    </message>
    <message id="s34044">
        <source>同期フォルダの選択</source>
        <translation>选择同步文件夹</translation>
    </message>
    <message id="s34045">
        <source>復習ログ %2 の %1 行は、新しい版のプログラムが書いた種類の行なので読みませんでした。</source>
        <translation>复习日志 %2 中有 %1 行是较新版本的程序写入的类型，已跳过。</translation>
    </message>
    <message id="s34500">
        <source>学習の記録</source>
        <translation>学习记录</translation>
    </message>
    <message id="s34501">
        <source>1日ごとの復習</source>
        <translation>每日复习</translation>
    </message>
    <message id="s34502">
        <source>30日</source>
        <translation>30 天</translation>
    </message>
    <message id="s34503">
        <source>1年</source>
        <translation>1 年</translation>
    </message>
    <message id="s34504">
        <source>忘れた</source>
        <translation>忘记</translation>
    </message>
    <message id="s34505">
        <source>覚えていた</source>
        <translation>记得</translation>
    </message>
    <message id="s34506">
        <source>これから30日の復習予定</source>
        <translation>未来 30 天的复习计划</translation>
    </message>
    <message id="s34507">
        <source>復習予定</source>
        <translation>待复习</translation>
    </message>
    <message id="s34508">
        <source>学習した日（この1年）</source>
        <translation>学习天数（过去一年）</translation>
    </message>
    <message id="s34509">
        <source>月ごとの定着率（初めての復習を除く）</source>
        <translation>每月记忆保持率（不含首次复习）</translation>
    </message>
    <message id="s34510">
        <source>定着率</source>
        <translation>保持率</translation>
    </message>
    <message id="s34511">
        <source>今日</source>
        <translation>今天</translation>
    </message>
    <message id="s34512">
        <source>CSV に書き出す...</source>
        <translation>导出 CSV...</translation>
    </message>
    <message id="s34513">
        <source>閉じる</source>
        <translation>关闭</translation>
    </message>
    <message id="s34514">
        <source>今日の復習 %1 件（うち忘れた %2 件）。今日が期限の項目 %3 件。</source>
        <translation>今天复习 %1 次（其中忘记 %2 次）。今天到期的项目 %3 个。</translation>
    </message>
    <message id="s34515">
        <source>まだ復習の記録がありません。隠した部分を表示してから次の項目へ進むと、その項目の復習として記録されます。</source>
        <translation>还没有复习记录。显示项目中被遮盖的部分后再前往下一项，就会记为对该项目的一次复习。</translation>
    </message>
    <message id="s34516">
        <source>学習の記録のデータベースが開かれていないため、記録を表示できません。</source>
        <translation>学习记录的数据库没有打开，因此无法显示记录。</translation>
    </message>
    <message id="s34517">
        <source>学習の記録を読めませんでした。
%1
%2</source>
        <translation>无法读取学习记录。
%1
%2</translation>
    </message>
    <message id="s34518">
        <source>連続学習 %1 日（今日を含む）</source>
        <translation>连续学习 %1 天（含今天）</translation>
    </message>
    <message id="s34519">
        <source>連続学習 %1 日（昨日まで。今日はまだ学習していません）</source>
        <translation>连续学习 %1 天（截至昨天，今天尚未学习）</translation>
    </message>
    <message id="s34520">
        <source>連続学習はありません（今日も昨日も学習していません）</source>
        <translation>没有连续学习（今天和昨天都没有学习）</translation>
    </message>
    <message id="s34521">
        <source>この1年で学習した日 %1 日</source>
        <translation>过去一年学习了 %1 天</translation>
    </message>
    <message id="s34522">
        <source>%1: %2 件</source>
        <translation>%1：%2 次</translation>
    </message>
    <message id="s34523">
        <source>%1: 忘れた %2 件、覚えていた %3 件</source>
        <translation>%1：忘记 %2 次，记得 %3 次</translation>
    </message>
    <message id="s34524">
        <source>%1: %2 件が期限</source>
        <translation>%1：%2 个项目到期</translation>
    </message>
    <message id="s34525">
        <source>%1: %2 件中 %3 件を覚えていた</source>
        <translation>%1：%2 次中记得 %3 次</translation>
    </message>
    <message id="s34526">
        <source>復習の記録の書き出し</source>
        <translation>导出复习记录</translation>
    </message>
    <message id="s34527">
        <source>CSV ファイル (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message id="s34528">
        <source>%1 件の復習を書き出しました: %2</source>
        <translation>已将 %1 次复习导出到 %2</translation>
    </message>
    <message id="s34529">
        <source>復習の記録を書き出せませんでした。

%1

%2</source>
        <translation>无法导出复习记录。

%1

%2</translation>
    </message>
    <message id="s34530">
        <source>学習の記録の画面を開けません。

%1

%2</source>
        <translation>无法打开学习记录窗口。

%1

%2</translation>
    </message>
    <message id="s34531">
        <source>少</source>
        <translation>少</translation>
    </message>
    <message id="s34532">
        <source>多</source>
        <translation>多</translation>
    </message>
    <message id="s34533">
        <source>このプログラムとは別の版のファイルです。</source>
        <translation>该文件属于本程序的另一个版本。</translation>
    </message>
    <message id="s34534">
        <source>復習したデッキ</source>
        <translation>复习过的卡组</translation>
    </message>
    <message id="s34535">
        <source>今日が期限</source>
        <translation>今天到期</translation>
    </message>
    <message id="s34536">
        <source>書き出しています… %1 件</source>
        <translation>正在导出… %1 次</translation>
    </message>
    <message id="s34537">
        <source>中止</source>
        <translation>取消</translation>
    </message>
    <message id="s34538">
        <source>書き出しを中止しました。%1 は元のままです。</source>
        <translation>已取消导出；%1 保持原样。</translation>
    </message>
    <message id="s35000">
        <source>読み仮名を表示するには、パッケージ %1 が必要です（sudo apt install %1）。このまま読み仮名なしで表示します。</source>
        <translation>显示注音需要软件包 %1（sudo apt install %1）。现在将不带注音显示。</translation>
    </message>
    <message id="s35001">
        <source>読み仮名の辞書を読み込めませんでした。
%1
このまま読み仮名なしで表示します。</source>
        <translation>无法加载注音词典。
%1
现在将不带注音显示。</translation>
    </message>
    <message id="s35002">
        <source>%1 がありません。</source>
        <translation>缺少 %1。</translation>
    </message>
    <message id="s35003">
        <source>%1 が途中で切れています（%2 バイト、ヘッダーによれば %3 バイト）。</source>
        <translation>%1 不完整：文件有 %2 字节，而其文件头声明为 %3 字节。</translation>
    </message>
    <message id="s35004">
        <source>%1 の文字コードが %2 です。読み仮名には UTF-8 の辞書が必要です。</source>
        <translation>%1 的编码为 %2；注音需要 UTF-8 编码的词典。</translation>
    </message>
    <message id="s35005">
        <source>%1 が壊れています（ヘッダーが辞書のものではありません）。</source>
        <translation>%1 已损坏：其文件头不是词典的文件头。</translation>
    </message>
    <message id="s35006">
        <source>%1 の辞書が壊れています（試しの解析に失敗しました）。</source>
        <translation>%1 中的词典已损坏：试验分析失败。</translation>
    </message>
    <message id="s35100">
        <source>伏せ字</source>
        <extracomment>What a screen reader reads in place of a hidden word of the card.</extracomment>
        <translation>隐藏</translation>
    </message>
    <message id="s35101">
        <source>手動表示（J で自動表示を始めます）</source>
        <extracomment>The display-mode picture while the cards turn by hand: its tooltip; J is the key of automatic display.</extracomment>
        <translation>手动显示（按 J 开始自动显示）</translation>
    </message>
    <message id="s35102">
        <source>自動表示中（J で止めます）</source>
        <extracomment>The display-mode picture while the cards turn by themselves: its tooltip; J stops them.</extracomment>
        <translation>自动显示中（按 J 停止）</translation>
    </message>
    <message id="s57344">
        <source>ZA zuv Ozorede</source>
        <extracomment>The program&apos;s name: the title of its message boxes and the name of its settings. Keep it exactly as it is.</extracomment>
        <translation>ZA zuv Ozorede</translation>
    </message>
    <message id="s61703">
        <source>ﾍﾙﾌﾟの起動に失敗しました。</source>
        <extracomment>Message box when the help cannot be shown.</extracomment>
        <translation>无法启动帮助。</translation>
    </message>
    <message id="c102_5f1efbe4">
        <source>アンキフダ</source>
        <extracomment>Caption in the card window.</extracomment>
        <translation>Ankifuda</translation>
    </message>
    <message id="c100_5b717728">
        <source>オプション</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>选项</translation>
    </message>
    <message id="c100_a91dccd6">
        <source>学習...</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>学习...</translation>
    </message>
    <message id="c100_558ec3fc">
        <source>表示パターン</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>显示方式</translation>
    </message>
    <message id="c100_cefea366">
        <source>指定部分にマスクをかける</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>遮盖括号中的内容</translation>
    </message>
    <message id="c100_25396982">
        <source>テキストをそのまま表示する</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>按原样显示文本</translation>
    </message>
    <message id="c100_2df737b5">
        <source>前回終了時の項目から表示する</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>从上次退出时的项目开始</translation>
    </message>
    <message id="c100_db22cef4">
        <source>範囲指定記号</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>括号</translation>
    </message>
    <message id="c100_9bdc6788">
        <source>マスク記号</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>遮盖符号</translation>
    </message>
    <message id="c100_29855de6">
        <source>自動表示間隔</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>自动显示间隔</translation>
    </message>
    <message id="c100_3bbcab1b">
        <source>１秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>1 秒</translation>
    </message>
    <message id="c100_b3bda0a6">
        <source>２秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>2 秒</translation>
    </message>
    <message id="c100_f3e794d8">
        <source>３秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>3 秒</translation>
    </message>
    <message id="c100_315fb27f">
        <source>４秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>4 秒</translation>
    </message>
    <message id="c100_fb5fe266">
        <source>５秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>5 秒</translation>
    </message>
    <message id="c100_3c46c0c6">
        <source>６秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>6 秒</translation>
    </message>
    <message id="c100_a7bcf76c">
        <source>７秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>7 秒</translation>
    </message>
    <message id="c100_7334424a">
        <source>８秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>8 秒</translation>
    </message>
    <message id="c100_c1cfe418">
        <source>９秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>9 秒</translation>
    </message>
    <message id="c100_08239027">
        <source>１０秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>10 秒</translation>
    </message>
    <message id="c100_ce6ed0e8">
        <source>エディタ</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>编辑器</translation>
    </message>
    <message id="c100_856252cf">
        <source>変更</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>更改...</translation>
    </message>
    <message id="c100_798015f9">
        <source>チェックファイルの拡張子</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>复习文件的扩展名</translation>
    </message>
    <message id="c100_e3b5602f">
        <source>範囲指定記号を削除したファイルも作る</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>同时生成去掉括号的文件</translation>
    </message>
    <message id="c100_eb16d392">
        <source>ﾍﾙﾌﾟ</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>帮助</translation>
    </message>
    <message id="c100_cf417ec9">
        <source>ﾊﾞｰｼﾞｮﾝ</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>版本</translation>
    </message>
    <message id="c100_3c7352f3">
        <source>ｷｬﾝｾﾙ</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>取消</translation>
    </message>
    <message id="c148_4cf2f543">
        <source>バージョン情報</source>
        <extracomment>Caption in the version window.</extracomment>
        <translation>关于 Ankifuda</translation>
    </message>
    <message id="c148_78ba3adb">
        <source>アンキフダ  Ver 1.2</source>
        <extracomment>Caption in the version window.</extracomment>
        <translation>Ankifuda  Ver 1.2</translation>
    </message>
    <message id="c148_025aeb8e">
        <source>作者&#x3000;Sazanka</source>
        <extracomment>Caption in the version window.</extracomment>
        <translation>作者：Sazanka</translation>
    </message>
    <message id="c161_a158e7b1">
        <source>ファイル相互変換－非公開版</source>
        <extracomment>Caption in the file conversion window.</extracomment>
        <translation>文件相互转换（非公开版）</translation>
    </message>
    <message id="c161_8941e5af">
        <source>ファイル名</source>
        <extracomment>Caption in the file conversion window.</extracomment>
        <translation>文件名</translation>
    </message>
    <message id="c161_ad087912">
        <source>参照</source>
        <extracomment>Caption in the file conversion window.</extracomment>
        <translation>浏览...</translation>
    </message>
    <message id="c161_d8b07614">
        <source>パスワード</source>
        <extracomment>Caption in the file conversion window.</extracomment>
        <translation>密码</translation>
    </message>
    <message id="c161_77721d5d">
        <source>実行</source>
        <extracomment>Caption in the file conversion window.</extracomment>
        <translation>执行</translation>
    </message>
    <message id="c161_eb16d392">
        <source>ﾍﾙﾌﾟ</source>
        <extracomment>Caption in the file conversion window.</extracomment>
        <translation>帮助</translation>
    </message>
    <message id="c161_8f26d438">
        <source>終了</source>
        <extracomment>Caption in the file conversion window.</extracomment>
        <translation>关闭</translation>
    </message>
    <message id="c162_0e6edd62">
        <source>ファイルの削除</source>
        <extracomment>Caption in the delete-a-file window.</extracomment>
        <translation>删除文件</translation>
    </message>
    <message id="c162_e721d064">
        <source>選択</source>
        <extracomment>Caption in the delete-a-file window.</extracomment>
        <translation>浏览...</translation>
    </message>
    <message id="c162_e9653dc3">
        <source>削除</source>
        <extracomment>Caption in the delete-a-file window.</extracomment>
        <translation>删除</translation>
    </message>
    <message id="c162_8f26d438">
        <source>終了</source>
        <extracomment>Caption in the delete-a-file window.</extracomment>
        <translation>关闭</translation>
    </message>
    <message id="c162_d39287ac">
        <source>表示しているファイルを削除しないこと</source>
        <extracomment>Caption in the delete-a-file window.</extracomment>
        <translation>请勿删除当前正在显示的文件</translation>
    </message>
    <message id="c194_8b1cd0b7">
        <source>項目番号指定</source>
        <extracomment>Caption in the go-to-item window.</extracomment>
        <translation>跳转到项目</translation>
    </message>
    <message id="c194_3c7352f3">
        <source>ｷｬﾝｾﾙ</source>
        <extracomment>Caption in the go-to-item window.</extracomment>
        <translation>取消</translation>
    </message>
    <message id="c195_c9e6d38d">
        <source>学習オプション</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>学习选项</translation>
    </message>
    <message id="c195_5129ac79">
        <source>出題順</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>出题顺序</translation>
    </message>
    <message id="c195_b15a9e49">
        <source>ランダムな順に表示する</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>按随机顺序显示</translation>
    </message>
    <message id="c195_4ea0992f">
        <source>マスクの幅</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>遮盖宽度</translation>
    </message>
    <message id="c195_e01f88d0">
        <source>２バイトにつき記号１つ</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>每两个字节一个符号</translation>
    </message>
    <message id="c195_8f56a697">
        <source>長さによらず記号３つ</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>一律三个符号</translation>
    </message>
    <message id="c195_e397546d">
        <source>文字の大きさ</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>文字大小</translation>
    </message>
    <message id="c195_6f5de510">
        <source>標準</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>标准</translation>
    </message>
    <message id="c195_3c7352f3">
        <source>ｷｬﾝｾﾙ</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>取消</translation>
    </message>
    <message id="c195_8b25327b">
        <source>読み仮名</source>
        <translation>注音</translation>
    </message>
    <message id="c195_c9351065">
        <source>表示しない</source>
        <translation>不显示</translation>
    </message>
    <message id="c195_1fa26174">
        <source>答えだけに表示する</source>
        <translation>仅在答案上显示</translation>
    </message>
    <message id="c195_d34c3748">
        <source>カード全体に表示する</source>
        <translation>在整张卡片上显示</translation>
    </message>
    <message id="c195_1db9d88d">
        <source>復習</source>
        <translation>复习</translation>
    </message>
    <message id="c195_fdf76c70">
        <source>忘れた項目を学習中にもう一度出す</source>
        <translation>在本次学习中再次显示忘记的项目</translation>
    </message>
    <message id="c195_cd9ee723">
        <source>間に出す項目数</source>
        <translation>间隔项目数</translation>
    </message>
    <message id="c195_55644107">
        <source>復習の時期が来た項目を先に表示する</source>
        <translation>优先显示到期需要复习的项目</translation>
    </message>
    <message id="c195_8634680a">
        <source>目標の記憶率</source>
        <translation>目标记忆率</translation>
    </message>
    <message id="c195_f580915e">
        <source>パラメータ</source>
        <translation>参数</translation>
    </message>
    <message id="c195_06755552">
        <source>同期フォルダ</source>
        <translation>同步文件夹</translation>
    </message>
    <message id="s32778">
        <source>取り込み...</source>
        <translation>导入...</translation>
    </message>
    <message id="s32779">
        <source>パッケージに書き出し...</source>
        <translation>导出为包...</translation>
    </message>
    <message id="s36000">
        <source>%1 から %2 件のノートを読み、%3 行を %4 個のデッキに書き込みました (復習 %5 件)。</source>
        <translation>已从 %1 读取 %2 条笔记，将 %3 行写入 %4 个卡片文件（复习 %5 次）。</translation>
    </message>
    <message id="s36001">
        <source>書き込んだデッキ: %1</source>
        <translation>已写入的卡片文件: %1</translation>
    </message>
    <message id="s36002">
        <source>音声 %1 件と画像 %2 件は取り込んでいません。</source>
        <translation>未导入 %1 个声音和 %2 张图片。</translation>
    </message>
    <message id="s36003">
        <source>%1 (ノート %2): 999 バイトを超えるため取り込んでいません: %3</source>
        <translation>%1（笔记 %2）：超过 999 字节，未导入：%3</translation>
    </message>
    <message id="s36004">
        <source>%1 (ノート %2): 隠す語がないため取り込んでいません: %3</source>
        <translation>%1（笔记 %2）：没有要隐藏的词，未导入：%3</translation>
    </message>
    <message id="s36005">
        <source>%1 を取り込めませんでした: %2</source>
        <translation>无法导入 %1：%2</translation>
    </message>
    <message id="s36006">
        <source>取り込み中… %1%</source>
        <translation>正在导入… %1%</translation>
    </message>
    <message id="s36010">
        <source>zip 形式のパッケージではないか、壊れています</source>
        <translation>它不是 zip 包，或已损坏</translation>
    </message>
    <message id="s36011">
        <source>ファイルの数が多すぎます</source>
        <translation>其中的文件过多</translation>
    </message>
    <message id="s36012">
        <source>暗号化されています</source>
        <translation>它已加密</translation>
    </message>
    <message id="s36013">
        <source>展開すると大きすぎるファイルがあります</source>
        <translation>有成员解压后超过上限</translation>
    </message>
    <message id="s36014">
        <source>中のファイルが壊れています</source>
        <translation>有成员已损坏</translation>
    </message>
    <message id="s36015">
        <source>コレクションがありません</source>
        <translation>其中没有牌组集合</translation>
    </message>
    <message id="s36016">
        <source>このプログラムの知らない版のパッケージです</source>
        <translation>这是本程序不认识的包版本</translation>
    </message>
    <message id="s36017">
        <source>データベースが壊れているか、暗号化されています (%1)</source>
        <translation>其数据库已损坏或已加密（%1）</translation>
    </message>
    <message id="s36018">
        <source>このプログラムの知らない版のコレクションです (版 %1)</source>
        <translation>其集合的版本本程序不认识（版本 %1）</translation>
    </message>
    <message id="s36019">
        <source>フィールドのないノートタイプがあります (%1)</source>
        <translation>有笔记类型没有字段（%1）</translation>
    </message>
    <message id="s36020">
        <source>ノートが多すぎます (%1 件、上限 %2 件)</source>
        <translation>笔记过多（%1 条，上限 %2 条）</translation>
    </message>
    <message id="s36021">
        <source>取り込める行がありません</source>
        <translation>无法从中生成任何行</translation>
    </message>
    <message id="s36022">
        <source>デッキを書き込めませんでした: %1</source>
        <translation>无法写入卡片文件：%1</translation>
    </message>
    <message id="s36023">
        <source>復習の記録に書き込めませんでした: %1</source>
        <translation>无法写入复习记录：%1</translation>
    </message>
    <message id="s36024">
        <source>読み込めません: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message id="s36030">
        <source>取り込むファイル</source>
        <translation>要导入的文件</translation>
    </message>
    <message id="s36031">
        <source>デッキを置くフォルダ</source>
        <translation>卡片文件的存放文件夹</translation>
    </message>
    <message id="s36032">
        <source>パッケージとテキスト (*.apkg *.colpkg *.txt *.tsv)</source>
        <translation>包和文本 (*.apkg *.colpkg *.txt *.tsv)</translation>
    </message>
    <message id="s36033">
        <source>書き出すパッケージ</source>
        <translation>要写入的包</translation>
    </message>
    <message id="s36034">
        <source>パッケージ (*.apkg)</source>
        <translation>包 (*.apkg)</translation>
    </message>
    <message id="s36035">
        <source>%1 行と復習 %2 件を書き出しました: %3</source>
        <translation>已将 %1 行和 %2 次复习写入 %3</translation>
    </message>
    <message id="s36036">
        <source>%1 を書き出せませんでした: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message id="s32780">
        <source>読み上げる	R</source>
        <extracomment>A command of the card&apos;s right-click menu. After the tab comes its key, which stays &quot;R&quot;.</extracomment>
        <translation>朗读	R</translation>
    </message>
    <message id="s35200">
        <source>カードを読み上げるには、パッケージ %1 が必要です（sudo apt install %1）。このまま読み上げなしで表示します。</source>
        <translation>朗读卡片需要软件包 %1（sudo apt install %1）。现在将不朗读显示。</translation>
    </message>
    <message id="s35201">
        <source>読み上げの音声を作れませんでした。
%1</source>
        <translation>无法生成朗读的声音。
%1</translation>
    </message>
    <message id="s35202">
        <source>R キーで読み上げ（隠れた語は無音）</source>
        <extracomment>Tooltip of the card&apos;s text.</extracomment>
        <translation>按 R 键朗读（隐藏的词不发声）</translation>
    </message>
    <message id="c195_8315bfb7">
        <source>読み上げ</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>朗读</translation>
    </message>
    <message id="c195_aa96ed1c">
        <source>キーでだけ読み上げる</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>仅按键时朗读</translation>
    </message>
    <message id="c195_b80a63d8">
        <source>表示したとき読み上げる</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>显示卡片时朗读</translation>
    </message>
    <message id="c195_c780b113">
        <source>空欄を開いたとき読み上げる</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>打开空栏时朗读</translation>
    </message>
    <message id="c195_a55b945e">
        <source>表示したときと空欄を開いたとき</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>显示时和打开空栏时</translation>
    </message>
    <message id="c195_7cab7a9b">
        <source>見えている語のアクセントを表示する</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>显示可见词语的音调</translation>
    </message>
</context>
</TS>
