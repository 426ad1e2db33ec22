"""Translations of the texts the tables carry (CEOs, skills, research, missions, shop, tips)."""

BLOCK = r"""
@Fares {0}%
CN 票价 {0}%
DE Fahrpreise {0}%
ES Tarifas {0}%
FR Tarifs {0}%
ID Tarif {0}%
IT Tariffe {0}%
JA 運賃 {0}%
KO 요금 {0}%
PT Tarifas {0}%
RU Тарифы {0}%
TH ค่าโดยสาร {0}%
TR Ücretler %{0}
VI Giá vé {0}%
ZH_TW 票價 {0}%
@Away time {0} min
CN 离线时长 {0} 分钟
DE Abwesenheit {0} Min.
ES Tiempo fuera {0} min
FR Temps d'absence {0} min
ID Waktu offline {0} mnt
IT Tempo offline {0} min
JA 留守時間 {0}分
KO 오프라인 시간 {0}분
PT Tempo fora {0} min
RU Время офлайн {0} мин
TH เวลาออฟไลน์ {0} นาที
TR Uzakta kalma {0} dk
VI Thời gian vắng {0} phút
ZH_TW 離線時長 {0} 分鐘
@Away earnings {0}%
CN 离线收益 {0}%
DE Offline-Einnahmen {0}%
ES Ganancias fuera {0}%
FR Gains d'absence {0}%
ID Hasil offline {0}%
IT Guadagni offline {0}%
JA 留守中の収益 {0}%
KO 오프라인 수익 {0}%
PT Ganhos fora {0}%
RU Доход офлайн {0}%
TH รายได้ออฟไลน์ {0}%
TR Uzakta kazanç %{0}
VI Thu nhập khi vắng {0}%
ZH_TW 離線收益 {0}%
@Upgrades of carriages 1-5 {0}%
CN 1-5 号车厢升级费用 {0}%
DE Upgrades der Wagen 1-5 {0}%
ES Mejoras de vagones 1-5 {0}%
FR Améliorations des wagons 1-5 {0}%
ID Upgrade gerbong 1-5 {0}%
IT Migliorie carrozze 1-5 {0}%
JA 車両1-5の強化費 {0}%
KO 객차 1-5 업그레이드 {0}%
PT Melhorias dos vagões 1-5 {0}%
RU Улучшения вагонов 1-5 {0}%
TH อัปเกรดตู้ 1-5 {0}%
TR 1-5. vagon geliştirme %{0}
VI Nâng cấp toa 1-5 {0}%
ZH_TW 1-5 號車廂升級費用 {0}%
@Upgrades of carriages 6-10 {0}%
CN 6-10 号车厢升级费用 {0}%
DE Upgrades der Wagen 6-10 {0}%
ES Mejoras de vagones 6-10 {0}%
FR Améliorations des wagons 6-10 {0}%
ID Upgrade gerbong 6-10 {0}%
IT Migliorie carrozze 6-10 {0}%
JA 車両6-10の強化費 {0}%
KO 객차 6-10 업그레이드 {0}%
PT Melhorias dos vagões 6-10 {0}%
RU Улучшения вагонов 6-10 {0}%
TH อัปเกรดตู้ 6-10 {0}%
TR 6-10. vagon geliştirme %{0}
VI Nâng cấp toa 6-10 {0}%
ZH_TW 6-10 號車廂升級費用 {0}%
@First carriage permits {0}%
CN 首节车厢许可时间 {0}%
DE Genehmigung erster Wagen {0}%
ES Permisos del primer vagón {0}%
FR Permis du premier wagon {0}%
ID Izin gerbong pertama {0}%
IT Permessi prima carrozza {0}%
JA 先頭車両の許可時間 {0}%
KO 첫 객차 허가 시간 {0}%
PT Licenças do primeiro vagão {0}%
RU Разрешения на первый вагон {0}%
TH ใบอนุญาตตู้แรก {0}%
TR İlk vagon izinleri %{0}
VI Giấy phép toa đầu {0}%
ZH_TW 首節車廂許可時間 {0}%
@Carriage permits {0}%
CN 车厢许可时间 {0}%
DE Wagen-Genehmigungen {0}%
ES Permisos de vagón {0}%
FR Permis des wagons {0}%
ID Izin gerbong {0}%
IT Permessi carrozze {0}%
JA 車両の許可時間 {0}%
KO 객차 허가 시간 {0}%
PT Licenças de vagão {0}%
RU Разрешения на вагоны {0}%
TH ใบอนุญาตตู้รถไฟ {0}%
TR Vagon izinleri %{0}
VI Giấy phép toa {0}%
ZH_TW 車廂許可時間 {0}%
@All upgrades {0}%
CN 全部升级费用 {0}%
DE Alle Upgrades {0}%
ES Todas las mejoras {0}%
FR Toutes les améliorations {0}%
ID Semua upgrade {0}%
IT Tutte le migliorie {0}%
JA 全強化費 {0}%
KO 모든 업그레이드 {0}%
PT Todas as melhorias {0}%
RU Все улучшения {0}%
TH อัปเกรดทั้งหมด {0}%
TR Tüm geliştirmeler %{0}
VI Mọi nâng cấp {0}%
ZH_TW 全部升級費用 {0}%
@Marlow Tinsley
CN 马洛·廷斯利
DE Marlow Tinsley
ES Marlow Tinsley
FR Marlow Tinsley
ID Marlow Tinsley
IT Marlow Tinsley
JA マーロウ・ティンズリー
KO 말로 틴즐리
PT Marlow Tinsley
RU Марлоу Тинсли
TH มาร์โลว์ ทินสลีย์
TR Marlow Tinsley
VI Marlow Tinsley
ZH_TW 馬洛·廷斯利
@Knows every passenger by name
CN 记得每位乘客的名字
DE Kennt jeden Fahrgast beim Namen
ES Conoce a cada pasajero por su nombre
FR Connaît chaque passager par son nom
ID Hafal nama setiap penumpang
IT Conosce ogni passeggero per nome
JA 乗客全員の名前を知っている
KO 모든 승객의 이름을 안다
PT Conhece cada passageiro pelo nome
RU Знает каждого пассажира по имени
TH จำชื่อผู้โดยสารได้ทุกคน
TR Her yolcuyu adıyla tanır
VI Biết tên từng hành khách
ZH_TW 記得每位乘客的名字
@Greta Holloway
CN 格蕾塔·霍洛韦
DE Greta Holloway
ES Greta Holloway
FR Greta Holloway
ID Greta Holloway
IT Greta Holloway
JA グレタ・ホロウェイ
KO 그레타 할로웨이
PT Greta Holloway
RU Грета Холлоуэй
TH เกรตา ฮอลโลเวย์
TR Greta Holloway
VI Greta Holloway
ZH_TW 葛蕾塔·霍洛威
@Keeps the trains running at night
CN 让列车整夜运行
DE Hält die Züge nachts am Laufen
ES Mantiene los trenes en marcha de noche
FR Fait rouler les trains la nuit
ID Menjaga kereta tetap jalan di malam hari
IT Tiene i treni in corsa di notte
JA 夜も列車を走らせる
KO 밤에도 열차를 운행한다
PT Mantém os trens rodando à noite
RU Следит за поездами по ночам
TH ให้รถไฟวิ่งได้ตลอดคืน
TR Trenleri gece de çalıştırır
VI Giữ tàu chạy suốt đêm
ZH_TW 讓列車整夜運行
@Pim Okonkwo
CN 皮姆·奥孔科
DE Pim Okonkwo
ES Pim Okonkwo
FR Pim Okonkwo
ID Pim Okonkwo
IT Pim Okonkwo
JA ピム・オコンクウォ
KO 핌 오콩코
PT Pim Okonkwo
RU Пим Оконкво
TH พิม โอคอนควอ
TR Pim Okonkwo
VI Pim Okonkwo
ZH_TW 皮姆·奧孔科
@Haggles with every supplier
CN 跟每个供应商讨价还价
DE Feilscht mit jedem Lieferanten
ES Regatea con cada proveedor
FR Marchande avec chaque fournisseur
ID Menawar ke setiap pemasok
IT Contratta con ogni fornitore
JA どの業者とも値切り交渉する
KO 모든 공급업체와 흥정한다
PT Pechincha com cada fornecedor
RU Торгуется с каждым поставщиком
TH ต่อรองราคากับซัพพลายเออร์ทุกราย
TR Her tedarikçiyle pazarlık eder
VI Mặc cả với mọi nhà cung cấp
ZH_TW 跟每個供應商討價還價
@Juniper Vale
CN 朱尼珀·维尔
DE Juniper Vale
ES Juniper Vale
FR Juniper Vale
ID Juniper Vale
IT Juniper Vale
JA ジュニパー・ヴェイル
KO 주니퍼 베일
PT Juniper Vale
RU Джунипер Вейл
TH จูนิเปอร์ เวล
TR Juniper Vale
VI Juniper Vale
ZH_TW 朱尼珀·維爾
@Buys spare parts in bulk
CN 大批量采购零件
DE Kauft Ersatzteile in großen Mengen
ES Compra repuestos al por mayor
FR Achète les pièces en gros
ID Membeli suku cadang dalam jumlah besar
IT Compra ricambi all'ingrosso
JA 部品をまとめ買いする
KO 부품을 대량으로 산다
PT Compra peças no atacado
RU Закупает запчасти оптом
TH ซื้ออะไหล่ทีละมาก ๆ
TR Yedek parçaları toptan alır
VI Mua phụ tùng số lượng lớn
ZH_TW 大批量採購零件
@Rufus Abernathy
CN 鲁弗斯·阿伯内西
DE Rufus Abernathy
ES Rufus Abernathy
FR Rufus Abernathy
ID Rufus Abernathy
IT Rufus Abernathy
JA ルーファス・アバナシー
KO 루퍼스 애버내시
PT Rufus Abernathy
RU Руфус Эбернети
TH รูฟัส อาเบอร์นาธี
TR Rufus Abernathy
VI Rufus Abernathy
ZH_TW 魯弗斯·阿伯內西
@Friends with the town planner
CN 和城市规划师是好朋友
DE Befreundet mit dem Stadtplaner
ES Amigo del urbanista
FR Ami de l'urbaniste
ID Berteman dengan perencana kota
IT Amico dell'urbanista
JA 都市計画の担当者と仲良し
KO 도시 계획가와 친구다
PT Amigo do urbanista
RU Дружит с градостроителем
TH เป็นเพื่อนกับนักผังเมือง
TR Şehir plancısıyla arkadaş
VI Bạn thân của nhà quy hoạch
ZH_TW 和城市規劃師是好朋友
@Sabine Kettleworth
CN 萨宾·凯特沃斯
DE Sabine Kettleworth
ES Sabine Kettleworth
FR Sabine Kettleworth
ID Sabine Kettleworth
IT Sabine Kettleworth
JA サビーヌ・ケトルワース
KO 사빈 케틀워스
PT Sabine Kettleworth
RU Сабина Кеттлворт
TH ซาบีน เคตเทิลเวิร์ธ
TR Sabine Kettleworth
VI Sabine Kettleworth
ZH_TW 薩賓·凱特沃斯
@Fills in forms at lightning speed
CN 填表快如闪电
DE Füllt Formulare blitzschnell aus
ES Rellena formularios a toda velocidad
FR Remplit les formulaires en un éclair
ID Mengisi formulir secepat kilat
IT Compila moduli alla velocità della luce
JA 書類を電光石火で仕上げる
KO 서류를 번개처럼 작성한다
PT Preenche formulários num piscar de olhos
RU Заполняет бумаги молниеносно
TH กรอกเอกสารเร็วปานสายฟ้า
TR Formları şimşek hızında doldurur
VI Điền giấy tờ nhanh như chớp
ZH_TW 填表快如閃電
@Otis Brambleby
CN 奥蒂斯·布兰布尔比
DE Otis Brambleby
ES Otis Brambleby
FR Otis Brambleby
ID Otis Brambleby
IT Otis Brambleby
JA オーティス・ブランブルビー
KO 오티스 브램블비
PT Otis Brambleby
RU Отис Брамблби
TH โอทิส แบรมเบิลบี
TR Otis Brambleby
VI Otis Brambleby
ZH_TW 奧蒂斯·布蘭布爾比
@Counts every coin twice
CN 每枚硬币都数两遍
DE Zählt jede Münze zweimal
ES Cuenta cada moneda dos veces
FR Compte chaque pièce deux fois
ID Menghitung setiap koin dua kali
IT Conta ogni moneta due volte
JA 硬貨を必ず二度数える
KO 동전을 두 번씩 센다
PT Conta cada moeda duas vezes
RU Пересчитывает каждую монету дважды
TH นับเหรียญทุกเหรียญสองรอบ
TR Her parayı iki kez sayar
VI Đếm mỗi đồng xu hai lần
ZH_TW 每枚硬幣都數兩遍
@Clementine Rourke
CN 克莱门汀·鲁尔克
DE Clementine Rourke
ES Clementine Rourke
FR Clementine Rourke
ID Clementine Rourke
IT Clementine Rourke
JA クレメンタイン・ルーク
KO 클레멘타인 루크
PT Clementine Rourke
RU Клементина Рурк
TH เคลเมนไทน์ รูร์ก
TR Clementine Rourke
VI Clementine Rourke
ZH_TW 克萊門汀·魯爾克
@Sells snacks on every platform
CN 在每个站台卖零食
DE Verkauft Snacks auf jedem Bahnsteig
ES Vende tentempiés en cada andén
FR Vend des en-cas sur chaque quai
ID Jualan camilan di setiap peron
IT Vende snack su ogni binario
JA どのホームでも軽食を売る
KO 모든 승강장에서 간식을 판다
PT Vende lanches em cada plataforma
RU Продаёт закуски на каждой платформе
TH ขายขนมทุกชานชาลา
TR Her perondan atıştırmalık satar
VI Bán đồ ăn vặt ở mọi sân ga
ZH_TW 在每個月台賣零食
@Hector Lindqvist
CN 赫克托·林德奎斯特
DE Hector Lindqvist
ES Hector Lindqvist
FR Hector Lindqvist
ID Hector Lindqvist
IT Hector Lindqvist
JA ヘクター・リンドクヴィスト
KO 헥터 린드크비스트
PT Hector Lindqvist
RU Гектор Линдквист
TH เฮกเตอร์ ลินด์ควิสต์
TR Hector Lindqvist
VI Hector Lindqvist
ZH_TW 赫克托·林德奎斯特
@Never misses a timetable
CN 从不错过时刻表
DE Verpasst nie einen Fahrplan
ES Nunca se salta un horario
FR Ne rate jamais un horaire
ID Tak pernah melewatkan jadwal
IT Non salta mai un orario
JA 時刻表を絶対に守る
KO 시간표를 절대 놓치지 않는다
PT Nunca perde um horário
RU Никогда не нарушает расписание
TH ไม่เคยพลาดตารางเวลา
TR Tarifeyi asla kaçırmaz
VI Không bao giờ lỡ lịch trình
ZH_TW 從不錯過時刻表
@Tamsin Achebe
CN 塔姆辛·阿契贝
DE Tamsin Achebe
ES Tamsin Achebe
FR Tamsin Achebe
ID Tamsin Achebe
IT Tamsin Achebe
JA タムシン・アチェベ
KO 탐신 아체베
PT Tamsin Achebe
RU Тамсин Ачебе
TH แทมซิน อาเชเบ
TR Tamsin Achebe
VI Tamsin Achebe
ZH_TW 塔姆辛·阿契貝
@Builds carriages on a budget
CN 用最少的钱造车厢
DE Baut Wagen mit kleinem Budget
ES Construye vagones con poco dinero
FR Construit des wagons à petit prix
ID Membangun gerbong dengan hemat
IT Costruisce carrozze con poco
JA 低予算で車両を造る
KO 적은 예산으로 객차를 만든다
PT Constrói vagões gastando pouco
RU Строит вагоны экономно
TH สร้างตู้รถไฟแบบประหยัด
TR Vagonları az bütçeyle yapar
VI Đóng toa tàu tiết kiệm
ZH_TW 用最少的錢造車廂
@Wendell Fairweather
CN 温德尔·费尔韦瑟
DE Wendell Fairweather
ES Wendell Fairweather
FR Wendell Fairweather
ID Wendell Fairweather
IT Wendell Fairweather
JA ウェンデル・フェアウェザー
KO 웬델 페어웨더
PT Wendell Fairweather
RU Уэнделл Фэйрвезер
TH เวนเดลล์ แฟร์เวเธอร์
TR Wendell Fairweather
VI Wendell Fairweather
ZH_TW 溫德爾·費爾韋瑟
@Opens new lines with a smile
CN 笑着开通新线路
DE Eröffnet neue Linien mit einem Lächeln
ES Abre líneas nuevas con una sonrisa
FR Ouvre de nouvelles lignes avec le sourire
ID Membuka jalur baru sambil tersenyum
IT Apre nuove linee con un sorriso
JA 笑顔で新路線を開く
KO 웃으며 새 노선을 연다
PT Abre novas linhas com um sorriso
RU Открывает новые линии с улыбкой
TH เปิดสายใหม่ด้วยรอยยิ้ม
TR Yeni hatları gülümseyerek açar
VI Mở tuyến mới với nụ cười
ZH_TW 笑著開通新路線
@Nadia Pemberton
CN 娜迪亚·彭伯顿
DE Nadia Pemberton
ES Nadia Pemberton
FR Nadia Pemberton
ID Nadia Pemberton
IT Nadia Pemberton
JA ナディア・ペンバートン
KO 나디아 펨버턴
PT Nadia Pemberton
RU Надя Пембертон
TH นาเดีย เพมเบอร์ตัน
TR Nadia Pemberton
VI Nadia Pemberton
ZH_TW 娜迪亞·彭伯頓
@Runs the busiest station in town
CN 管理全城最繁忙的车站
DE Leitet den belebtesten Bahnhof der Stadt
ES Dirige la estación más concurrida
FR Dirige la gare la plus animée
ID Mengelola stasiun tersibuk di kota
IT Dirige la stazione più trafficata
JA 町一番のにぎやかな駅を仕切る
KO 도시에서 가장 붐비는 역을 운영한다
PT Comanda a estação mais movimentada
RU Руководит самым людным вокзалом
TH ดูแลสถานีที่คึกคักที่สุดในเมือง
TR Şehrin en yoğun istasyonunu yönetir
VI Điều hành nhà ga đông nhất thành phố
ZH_TW 管理全城最繁忙的車站
@Ignatius Moss
CN 伊格内修斯·莫斯
DE Ignatius Moss
ES Ignatius Moss
FR Ignatius Moss
ID Ignatius Moss
IT Ignatius Moss
JA イグネイシャス・モス
KO 이그나티우스 모스
PT Ignatius Moss
RU Игнатиус Мосс
TH อิกเนเชียส มอสส์
TR Ignatius Moss
VI Ignatius Moss
ZH_TW 伊格內修斯·莫斯
@Naps on the night train, earns anyway
CN 在夜车上打盹，照样赚钱
DE Schläft im Nachtzug und verdient trotzdem
ES Duerme en el tren nocturno y aun así gana
FR Dort dans le train de nuit et gagne quand même
ID Tidur di kereta malam, tetap untung
IT Dorme sul treno notturno e guadagna lo stesso
JA 夜行列車で昼寝しても稼ぐ
KO 야간열차에서 졸아도 돈을 번다
PT Cochila no trem noturno e lucra mesmo assim
RU Дремлет в ночном поезде и всё равно зарабатывает
TH งีบบนรถไฟกลางคืน แต่ก็ยังได้เงิน
TR Gece treninde uyur, yine de kazanır
VI Ngủ gật trên tàu đêm mà vẫn kiếm tiền
ZH_TW 在夜車上打盹，照樣賺錢
@Ophelia Drummond
CN 奥菲莉亚·德拉蒙德
DE Ophelia Drummond
ES Ophelia Drummond
FR Ophelia Drummond
ID Ophelia Drummond
IT Ophelia Drummond
JA オフィーリア・ドラモンド
KO 오필리아 드러먼드
PT Ophelia Drummond
RU Офелия Драммонд
TH โอฟีเลีย ดรัมมอนด์
TR Ophelia Drummond
VI Ophelia Drummond
ZH_TW 奧菲莉亞·德拉蒙德
@Plans every journey to the minute
CN 每段旅程都精确到分钟
DE Plant jede Fahrt auf die Minute
ES Planea cada viaje al minuto
FR Planifie chaque trajet à la minute
ID Merencanakan tiap perjalanan sampai menitnya
IT Pianifica ogni viaggio al minuto
JA すべての旅を分単位で計画する
KO 모든 여정을 분 단위로 계획한다
PT Planeja cada viagem ao minuto
RU Планирует каждую поездку по минутам
TH วางแผนทุกเที่ยวแบบนาทีต่อนาที
TR Her yolculuğu dakikasına kadar planlar
VI Lên kế hoạch từng chuyến đến từng phút
ZH_TW 每段旅程都精確到分鐘
@1 hour
CN 1 小时
DE 1 Stunde
ES 1 hora
FR 1 heure
ID 1 jam
IT 1 ora
JA 1時間
KO 1시간
PT 1 hora
RU 1 час
TH 1 ชั่วโมง
TR 1 saat
VI 1 giờ
ZH_TW 1 小時
@4 hours
CN 4 小时
DE 4 Stunden
ES 4 horas
FR 4 heures
ID 4 jam
IT 4 ore
JA 4時間
KO 4시간
PT 4 horas
RU 4 часа
TH 4 ชั่วโมง
TR 4 saat
VI 4 giờ
ZH_TW 4 小時
@12 hours
CN 12 小时
DE 12 Stunden
ES 12 horas
FR 12 heures
ID 12 jam
IT 12 ore
JA 12時間
KO 12시간
PT 12 horas
RU 12 часов
TH 12 ชั่วโมง
TR 12 saat
VI 12 giờ
ZH_TW 12 小時
@1 day
CN 1 天
DE 1 Tag
ES 1 día
FR 1 jour
ID 1 hari
IT 1 giorno
JA 1日
KO 1일
PT 1 dia
RU 1 день
TH 1 วัน
TR 1 gün
VI 1 ngày
ZH_TW 1 天
@x2 1h
CN x2 1小时
DE x2 1 Std.
ES x2 1 h
FR x2 1 h
ID x2 1 jam
IT x2 1 h
JA x2 1時間
KO x2 1시간
PT x2 1 h
RU x2 1 ч
TH x2 1 ชม.
TR x2 1 sa
VI x2 1 giờ
ZH_TW x2 1小時
@x5 30m
CN x5 30分钟
DE x5 30 Min.
ES x5 30 min
FR x5 30 min
ID x5 30 mnt
IT x5 30 min
JA x5 30分
KO x5 30분
PT x5 30 min
RU x5 30 мин
TH x5 30 นาที
TR x5 30 dk
VI x5 30 phút
ZH_TW x5 30分鐘
@x10 15m
CN x10 15分钟
DE x10 15 Min.
ES x10 15 min
FR x10 15 min
ID x10 15 mnt
IT x10 15 min
JA x10 15分
KO x10 15분
PT x10 15 min
RU x10 15 мин
TH x10 15 นาที
TR x10 15 dk
VI x10 15 phút
ZH_TW x10 15分鐘
@x20 10m
CN x20 10分钟
DE x20 10 Min.
ES x20 10 min
FR x20 10 min
ID x20 10 mnt
IT x20 10 min
JA x20 10分
KO x20 10분
PT x20 10 min
RU x20 10 мин
TH x20 10 นาที
TR x20 10 dk
VI x20 10 phút
ZH_TW x20 10分鐘
@x100 5m
CN x100 5分钟
DE x100 5 Min.
ES x100 5 min
FR x100 5 min
ID x100 5 mnt
IT x100 5 min
JA x100 5分
KO x100 5분
PT x100 5 min
RU x100 5 мин
TH x100 5 นาที
TR x100 5 dk
VI x100 5 phút
ZH_TW x100 5分鐘
@Unlock carriage {1} on line {0}
CN 解锁 {0} 号线的第 {1} 节车厢
DE Schalte Wagen {1} auf Linie {0} frei
ES Desbloquea el vagón {1} de la línea {0}
FR Débloque le wagon {1} de la ligne {0}
ID Buka gerbong {1} di jalur {0}
IT Sblocca la carrozza {1} della linea {0}
JA {0}号線の{1}両目を解放
KO {0}호선의 {1}번 객차 잠금 해제
PT Desbloqueie o vagão {1} da linha {0}
RU Открой вагон {1} на линии {0}
TH ปลดล็อกตู้ที่ {1} ของสาย {0}
TR {0}. hatta {1}. vagonu aç
VI Mở khóa toa {1} trên tuyến {0}
ZH_TW 解鎖 {0} 號線的第 {1} 節車廂
@Open {0} lines
CN 开通 {0} 条线路
DE Eröffne {0} Linien
ES Abre {0} líneas
FR Ouvre {0} lignes
ID Buka {0} jalur
IT Apri {0} linee
JA {0}路線を開通
KO 노선 {0}개 개통
PT Abra {0} linhas
RU Открой линий: {0}
TH เปิด {0} สาย
TR {0} hat aç
VI Mở {0} tuyến
ZH_TW 開通 {0} 條路線
@Unlock carriage {0}
CN 解锁第 {0} 节车厢
DE Schalte Wagen {0} frei
ES Desbloquea el vagón {0}
FR Débloque le wagon {0}
ID Buka gerbong {0}
IT Sblocca la carrozza {0}
JA {0}両目の車両を解放
KO {0}번 객차 잠금 해제
PT Desbloqueie o vagão {0}
RU Открой вагон {0}
TH ปลดล็อกตู้ที่ {0}
TR {0}. vagonu aç
VI Mở khóa toa {0}
ZH_TW 解鎖第 {0} 節車廂
@Carry {0} passengers
CN 运送 {0} 名乘客
DE Befördere {0} Fahrgäste
ES Lleva a {0} pasajeros
FR Transporte {0} passagers
ID Angkut {0} penumpang
IT Trasporta {0} passeggeri
JA 乗客を{0}人運ぶ
KO 승객 {0}명 태우기
PT Leve {0} passageiros
RU Перевези пассажиров: {0}
TH รับส่งผู้โดยสาร {0} คน
TR {0} yolcu taşı
VI Chở {0} hành khách
ZH_TW 運送 {0} 名乘客
@A happy passenger left you a tip!
CN 一位开心的乘客给你留了小费！
DE Ein zufriedener Fahrgast gibt dir Trinkgeld!
ES ¡Un pasajero feliz te dejó una propina!
FR Un passager ravi t'a laissé un pourboire !
ID Penumpang senang memberimu tip!
IT Un passeggero felice ti ha lasciato la mancia!
JA ご機嫌な乗客がチップをくれた！
KO 기분 좋은 승객이 팁을 남겼어요!
PT Um passageiro feliz deixou uma gorjeta!
RU Довольный пассажир оставил чаевые!
TH ผู้โดยสารอารมณ์ดีให้ทิปคุณ!
TR Mutlu bir yolcu bahşiş bıraktı!
VI Một hành khách vui vẻ để lại tiền boa!
ZH_TW 一位開心的乘客給你留了小費！
@Someone forgot a golden suitcase!
CN 有人落下了一个金色行李箱！
DE Jemand hat einen goldenen Koffer vergessen!
ES ¡Alguien olvidó una maleta dorada!
FR Quelqu'un a oublié une valise dorée !
ID Ada yang lupa koper emasnya!
IT Qualcuno ha dimenticato una valigia d'oro!
JA 誰かが金のスーツケースを忘れた！
KO 누군가 황금 가방을 두고 갔어요!
PT Alguém esqueceu uma mala dourada!
RU Кто-то забыл золотой чемодан!
TH มีคนลืมกระเป๋าทองคำไว้!
TR Biri altın bir bavul unuttu!
VI Ai đó bỏ quên vali vàng!
ZH_TW 有人落下了一個金色行李箱！
@Upgrade your carriages to earn more!
CN 升级车厢，赚得更多！
DE Verbessere deine Wagen für mehr Geld!
ES ¡Mejora tus vagones para ganar más!
FR Améliore tes wagons pour gagner plus !
ID Tingkatkan gerbong agar untung lebih!
IT Migliora le carrozze per guadagnare di più!
JA 車両を強化してもっと稼ごう！
KO 객차를 업그레이드해 더 벌어요!
PT Melhore seus vagões para ganhar mais!
RU Улучшай вагоны, чтобы зарабатывать больше!
TH อัปเกรดตู้รถไฟเพื่อรายได้ที่มากขึ้น!
TR Daha çok kazanmak için vagonlarını geliştir!
VI Nâng cấp toa để kiếm nhiều hơn!
ZH_TW 升級車廂，賺得更多！
@New research is ready to buy!
CN 有新的研究可以购买了！
DE Neue Forschung ist bereit!
ES ¡Hay nueva investigación disponible!
FR Une nouvelle recherche est disponible !
ID Riset baru siap dibeli!
IT Nuova ricerca disponibile!
JA 新しい研究が購入できます！
KO 새 연구를 구매할 수 있어요!
PT Nova pesquisa disponível!
RU Доступно новое исследование!
TH มีงานวิจัยใหม่ให้ซื้อแล้ว!
TR Yeni araştırma satın alınabilir!
VI Có nghiên cứu mới để mua!
ZH_TW 有新的研究可以購買了！
@Finish missions to win diamonds!
CN 完成任务赢取钻石！
DE Erfülle Aufgaben für Diamanten!
ES ¡Completa misiones y gana diamantes!
FR Termine des missions pour gagner des diamants !
ID Selesaikan misi untuk dapat berlian!
IT Completa missioni per vincere diamanti!
JA ミッションを達成してダイヤをゲット！
KO 미션을 완료하고 다이아몬드를 받아요!
PT Conclua missões e ganhe diamantes!
RU Выполняй задания и получай алмазы!
TH ทำภารกิจให้สำเร็จเพื่อรับเพชร!
TR Elmas kazanmak için görevleri bitir!
VI Hoàn thành nhiệm vụ để nhận kim cương!
ZH_TW 完成任務贏取鑽石！
@Claim achievements for bigger fares!
CN 领取成就，提高票价！
DE Hol dir Erfolge für höhere Fahrpreise!
ES ¡Reclama logros para cobrar más!
FR Réclame tes succès pour des tarifs plus élevés !
ID Klaim pencapaian untuk tarif lebih besar!
IT Riscuoti obiettivi per tariffe più alte!
JA 実績を受け取って運賃アップ！
KO 업적을 받아 요금을 올려요!
PT Resgate conquistas para tarifas maiores!
RU Забирай достижения ради высоких тарифов!
TH รับความสำเร็จเพื่อค่าโดยสารที่สูงขึ้น!
TR Daha yüksek ücretler için başarımları al!
VI Nhận thành tựu để tăng giá vé!
ZH_TW 領取成就，提高票價！
@Spin the wheel for a prize!
CN 转动转盘赢奖品！
DE Dreh am Rad und gewinne!
ES ¡Gira la ruleta y gana un premio!
FR Tourne la roue pour gagner un prix !
ID Putar roda untuk hadiah!
IT Gira la ruota e vinci un premio!
JA ルーレットを回して景品をゲット！
KO 룰렛을 돌려 상품을 받아요!
PT Gire a roleta e ganhe um prêmio!
RU Крути колесо и выигрывай призы!
TH หมุนวงล้อลุ้นรางวัล!
TR Ödül için çarkı çevir!
VI Quay vòng quay để nhận quà!
ZH_TW 轉動轉盤贏獎品！
@Time warps and boosts wait in the shop!
CN 商店里有时间跳跃和加成！
DE Zeitsprünge und Boosts gibt es im Shop!
ES ¡Saltos temporales e impulsos en la tienda!
FR Sauts temporels et bonus t'attendent en boutique !
ID Lompatan waktu dan boost ada di toko!
IT Salti temporali e bonus ti aspettano nel negozio!
JA タイムワープとブーストはショップで！
KO 상점에 타임 워프와 부스트가 있어요!
PT Saltos no tempo e bônus esperam na loja!
RU Скачки времени и бонусы ждут в магазине!
TH วาร์ปเวลาและบูสต์รออยู่ในร้านค้า!
TR Zaman atlamaları ve güçlendirmeler mağazada!
VI Nhảy thời gian và tăng cường có ở cửa hàng!
ZH_TW 商店裡有時間跳躍和加成！
@Treasure chests sell for lots of cash!
CN 宝箱能卖很多钱！
DE Schatztruhen bringen viel Geld!
ES ¡Los cofres se venden por mucho dinero!
FR Les coffres se vendent très cher !
ID Peti harta bisa dijual mahal!
IT I forzieri si vendono a caro prezzo!
JA 宝箱は高く売れるよ！
KO 보물 상자는 비싸게 팔려요!
PT Baús do tesouro valem muito dinheiro!
RU Сундуки продаются за большие деньги!
TH หีบสมบัติขายได้เงินเยอะ!
TR Hazine sandıkları çok para eder!
VI Rương kho báu bán được nhiều tiền!
ZH_TW 寶箱能賣很多錢！
"""
