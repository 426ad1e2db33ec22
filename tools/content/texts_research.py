"""Translations of the research names and descriptions."""

BLOCK = r"""
@Express Engines
CN 特快机车
DE Express-Loks
ES Motores exprés
FR Moteurs express
ID Mesin ekspres
IT Motori espresso
JA 特急エンジン
KO 급행 엔진
PT Motores expressos
RU Экспресс-двигатели
TH เครื่องยนต์ด่วน
TR Ekspres motorlar
VI Động cơ tốc hành
ZH_TW 特快機車
@Premium Tickets
CN 高级车票
DE Premium-Tickets
ES Billetes prémium
FR Billets premium
ID Tiket premium
IT Biglietti premium
JA プレミアム切符
KO 프리미엄 티켓
PT Bilhetes premium
RU Премиум-билеты
TH ตั๋วพรีเมียม
TR Premium biletler
VI Vé cao cấp
ZH_TW 高級車票
@Swift Service
CN 快捷服务
DE Flotter Service
ES Servicio rápido
FR Service rapide
ID Layanan cepat
IT Servizio rapido
JA 迅速サービス
KO 신속 서비스
PT Serviço ágil
RU Быстрое обслуживание
TH บริการรวดเร็ว
TR Hızlı servis
VI Phục vụ nhanh
ZH_TW 快捷服務
@Front Carriage Fares
CN 前排车厢票价
DE Vorderwagen-Tarife
ES Tarifas de vagones delanteros
FR Tarifs des wagons de tête
ID Tarif gerbong depan
IT Tariffe carrozze di testa
JA 前方車両の運賃
KO 앞쪽 객차 요금
PT Tarifas dos vagões da frente
RU Тарифы головных вагонов
TH ค่าโดยสารตู้หน้า
TR Ön vagon ücretleri
VI Giá vé toa đầu
ZH_TW 前排車廂票價
@Collector Cats
CN 收银猫
DE Sammelkatzen
ES Gatos recaudadores
FR Chats collecteurs
ID Kucing pengumpul
IT Gatti esattori
JA 集金ネコ
KO 수금 고양이
PT Gatos cobradores
RU Коты-сборщики
TH แมวเก็บเงิน
TR Tahsildar kediler
VI Mèo thu tiền
ZH_TW 收銀貓
@Turbo Whistle
CN 涡轮汽笛
DE Turbo-Pfeife
ES Silbato turbo
FR Sifflet turbo
ID Peluit turbo
IT Fischietto turbo
JA ターボ汽笛
KO 터보 기적
PT Apito turbo
RU Турбо-свисток
TH นกหวีดเทอร์โบ
TR Turbo düdük
VI Còi turbo
ZH_TW 渦輪汽笛
@Research Grants
CN 研究经费
DE Forschungsgelder
ES Becas de investigación
FR Bourses de recherche
ID Dana riset
IT Fondi per la ricerca
JA 研究助成金
KO 연구 지원금
PT Bolsas de pesquisa
RU Гранты на исследования
TH ทุนวิจัย
TR Araştırma fonu
VI Quỹ nghiên cứu
ZH_TW 研究經費
@Treasure Maps
CN 藏宝图
DE Schatzkarten
ES Mapas del tesoro
FR Cartes au trésor
ID Peta harta
IT Mappe del tesoro
JA 宝の地図
KO 보물 지도
PT Mapas do tesouro
RU Карты сокровищ
TH แผนที่สมบัติ
TR Hazine haritaları
VI Bản đồ kho báu
ZH_TW 藏寶圖
@Lucky Balloons
CN 幸运气球
DE Glücksballons
ES Globos de la suerte
FR Ballons porte-bonheur
ID Balon keberuntungan
IT Palloncini fortunati
JA 幸運の風船
KO 행운의 풍선
PT Balões da sorte
RU Счастливые шары
TH ลูกโป่งนำโชค
TR Şans balonları
VI Bóng bay may mắn
ZH_TW 幸運氣球
@Golden Tracks
CN 黄金轨道
DE Goldene Gleise
ES Vías doradas
FR Rails dorés
ID Rel emas
IT Binari d'oro
JA 黄金のレール
KO 황금 선로
PT Trilhos dourados
RU Золотые рельсы
TH รางทองคำ
TR Altın raylar
VI Đường ray vàng
ZH_TW 黃金軌道
@Steam Turbines
CN 蒸汽涡轮
DE Dampfturbinen
ES Turbinas de vapor
FR Turbines à vapeur
ID Turbin uap
IT Turbine a vapore
JA 蒸気タービン
KO 증기 터빈
PT Turbinas a vapor
RU Паровые турбины
TH กังหันไอน้ำ
TR Buhar türbinleri
VI Tua-bin hơi nước
ZH_TW 蒸汽渦輪
@First Class Lounge
CN 头等舱休息室
DE Erste-Klasse-Lounge
ES Sala de primera clase
FR Salon première classe
ID Ruang tunggu kelas satu
IT Sala di prima classe
JA ファーストクラスラウンジ
KO 일등석 라운지
PT Sala de primeira classe
RU Зал первого класса
TH ห้องรับรองชั้นหนึ่ง
TR Birinci sınıf salon
VI Phòng chờ hạng nhất
ZH_TW 頭等艙休息室
@Cat Conductors
CN 猫咪列车员
DE Katzen-Schaffner
ES Revisores gatunos
FR Chats contrôleurs
ID Kondektur kucing
IT Gatti controllori
JA ネコ車掌
KO 고양이 차장
PT Gatos condutores
RU Коты-кондукторы
TH แมวพนักงานตรวจตั๋ว
TR Kedi kondüktörler
VI Mèo soát vé
ZH_TW 貓咪列車員
@Night Shift
CN 夜班
DE Nachtschicht
ES Turno de noche
FR Équipe de nuit
ID Sif malam
IT Turno di notte
JA 夜勤
KO 야간 근무
PT Turno da noite
RU Ночная смена
TH กะกลางคืน
TR Gece vardiyası
VI Ca đêm
ZH_TW 夜班
@Rocket Whistle
CN 火箭汽笛
DE Raketen-Pfeife
ES Silbato cohete
FR Sifflet fusée
ID Peluit roket
IT Fischietto razzo
JA ロケット汽笛
KO 로켓 기적
PT Apito foguete
RU Ракетный свисток
TH นกหวีดจรวด
TR Roket düdük
VI Còi tên lửa
ZH_TW 火箭汽笛
@Pirate Charts
CN 海盗海图
DE Piratenkarten
ES Cartas piratas
FR Cartes de pirate
ID Peta bajak laut
IT Carte dei pirati
JA 海賊の海図
KO 해적 지도
PT Cartas piratas
RU Пиратские карты
TH แผนที่โจรสลัด
TR Korsan haritaları
VI Hải đồ cướp biển
ZH_TW 海盜海圖
@Hot Air Fleet
CN 热气球舰队
DE Heißluftflotte
ES Flota de globos
FR Flotte de montgolfières
ID Armada balon udara
IT Flotta di mongolfiere
JA 熱気球艦隊
KO 열기구 함대
PT Frota de balões
RU Флот воздушных шаров
TH กองเรือบอลลูน
TR Balon filosu
VI Hạm đội khinh khí cầu
ZH_TW 熱氣球艦隊
@Train speed {0}
CN 列车速度 {0}
DE Zugtempo {0}
ES Velocidad del tren {0}
FR Vitesse du train {0}
ID Kecepatan kereta {0}
IT Velocità del treno {0}
JA 列車の速度 {0}
KO 열차 속도 {0}
PT Velocidade do trem {0}
RU Скорость поезда {0}
TH ความเร็วรถไฟ {0}
TR Tren hızı {0}
VI Tốc độ tàu {0}
ZH_TW 列車速度 {0}
@Ticket price {0}
CN 车票价格 {0}
DE Ticketpreis {0}
ES Precio del billete {0}
FR Prix du billet {0}
ID Harga tiket {0}
IT Prezzo del biglietto {0}
JA 切符の値段 {0}
KO 티켓 가격 {0}
PT Preço do bilhete {0}
RU Цена билета {0}
TH ราคาตั๋ว {0}
TR Bilet fiyatı {0}
VI Giá vé {0}
ZH_TW 車票價格 {0}
@Service in carriages 1-3 {0}
CN 1-3 号车厢服务速度 {0}
DE Service in Wagen 1-3 {0}
ES Servicio en vagones 1-3 {0}
FR Service des wagons 1-3 {0}
ID Layanan gerbong 1-3 {0}
IT Servizio carrozze 1-3 {0}
JA 車両1-3のサービス {0}
KO 객차 1-3 서비스 {0}
PT Serviço nos vagões 1-3 {0}
RU Обслуживание в вагонах 1-3 {0}
TH บริการในตู้ 1-3 {0}
TR 1-3. vagon servisi {0}
VI Phục vụ toa 1-3 {0}
ZH_TW 1-3 號車廂服務速度 {0}
@Fares in carriages 1-3 {0}
CN 1-3 号车厢票价 {0}
DE Fahrpreise in Wagen 1-3 {0}
ES Tarifas en vagones 1-3 {0}
FR Tarifs des wagons 1-3 {0}
ID Tarif gerbong 1-3 {0}
IT Tariffe carrozze 1-3 {0}
JA 車両1-3の運賃 {0}
KO 객차 1-3 요금 {0}
PT Tarifas nos vagões 1-3 {0}
RU Тарифы в вагонах 1-3 {0}
TH ค่าโดยสารตู้ 1-3 {0}
TR 1-3. vagon ücretleri {0}
VI Giá vé toa 1-3 {0}
ZH_TW 1-3 號車廂票價 {0}
@Auto collect time {0}
CN 自动收取时长 {0}
DE Auto-Sammeln-Dauer {0}
ES Tiempo de recogida auto {0}
FR Durée de collecte auto {0}
ID Durasi kumpul otomatis {0}
IT Durata raccolta automatica {0}
JA 自動回収の時間 {0}
KO 자동 수집 시간 {0}
PT Tempo de coleta automática {0}
RU Время автосбора {0}
TH เวลาเก็บอัตโนมัติ {0}
TR Otomatik toplama süresi {0}
VI Thời gian tự động thu {0}
ZH_TW 自動收取時長 {0}
@Speed boost time {0}
CN 加速时长 {0}
DE Dauer des Tempo-Boosts {0}
ES Tiempo de aceleración {0}
FR Durée d'accélération {0}
ID Durasi percepatan {0}
IT Durata accelerazione {0}
JA スピードアップの時間 {0}
KO 속도 업 시간 {0}
PT Tempo de aceleração {0}
RU Время ускорения {0}
TH เวลาเร่งความเร็ว {0}
TR Hızlanma süresi {0}
VI Thời gian tăng tốc {0}
ZH_TW 加速時長 {0}
@Research costs {0}
CN 研究费用 {0}
DE Forschungskosten {0}
ES Coste de investigación {0}
FR Coût des recherches {0}
ID Biaya riset {0}
IT Costo della ricerca {0}
JA 研究費 {0}
KO 연구 비용 {0}
PT Custo da pesquisa {0}
RU Стоимость исследований {0}
TH ค่าวิจัย {0}
TR Araştırma maliyeti {0}
VI Chi phí nghiên cứu {0}
ZH_TW 研究費用 {0}
@Treasure chest rate {0}
CN 宝箱出现频率 {0}
DE Schatztruhen-Rate {0}
ES Frecuencia de cofres {0}
FR Fréquence des coffres {0}
ID Frekuensi peti harta {0}
IT Frequenza dei forzieri {0}
JA 宝箱の出現率 {0}
KO 보물 상자 빈도 {0}
PT Frequência de baús {0}
RU Частота сундуков {0}
TH อัตราหีบสมบัติ {0}
TR Hazine sandığı sıklığı {0}
VI Tần suất rương kho báu {0}
ZH_TW 寶箱出現頻率 {0}
@Flying cash {0}
CN 飞行现金 {0}
DE Fliegendes Geld {0}
ES Dinero volador {0}
FR Argent volant {0}
ID Uang terbang {0}
IT Soldi volanti {0}
JA 空飛ぶお金 {0}
KO 날아다니는 현금 {0}
PT Dinheiro voador {0}
RU Летающие деньги {0}
TH เงินลอยฟ้า {0}
TR Uçan para {0}
VI Tiền bay {0}
ZH_TW 飛行現金 {0}
"""
