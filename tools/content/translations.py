"""Translations of every text key, written by us: the keys the code and the windows show are
here, the texts of the tables in texts_tables.py and texts_research.py. Each entry is the English
key on a line of its own starting with "@", then one line per language: its column name, a
space, the text. Placeholders ({0}, {1}) and "\\n" stay as in the key."""

import texts_interface
import texts_research
import texts_tables

COLUMNS = ["CN", "DE", "ES", "FR", "ID", "IT", "JA", "KO", "PT", "RU", "TH", "TR", "VI", "ZH_TW"]

_UI_BLOCK = r"""
@Buy for {0} diamonds?
CN 花费 {0} 钻石购买？
DE Für {0} Diamanten kaufen?
ES ¿Comprar por {0} diamantes?
FR Acheter pour {0} diamants ?
ID Beli dengan {0} berlian?
IT Comprare per {0} diamanti?
JA {0} ダイヤで購入しますか？
KO 다이아몬드 {0}개로 구매할까요?
PT Comprar por {0} diamantes?
RU Купить за {0} алмазов?
TH ซื้อด้วย {0} เพชรไหม?
TR {0} elmasa satın alınsın mı?
VI Mua với {0} kim cương?
ZH_TW 花費 {0} 鑽石購買？
@Mission complete!
CN 任务完成！
DE Aufgabe erfüllt!
ES ¡Misión cumplida!
FR Mission accomplie !
ID Misi selesai!
IT Missione compiuta!
JA ミッション達成！
KO 미션 완료!
PT Missão concluída!
RU Задание выполнено!
TH ภารกิจสำเร็จ!
TR Görev tamamlandı!
VI Hoàn thành nhiệm vụ!
ZH_TW 任務完成！
@Achievement reached!
CN 达成成就！
DE Erfolg erreicht!
ES ¡Logro alcanzado!
FR Succès obtenu !
ID Pencapaian tercapai!
IT Obiettivo raggiunto!
JA 実績達成！
KO 업적 달성!
PT Conquista alcançada!
RU Достижение получено!
TH ปลดล็อกความสำเร็จ!
TR Başarım kazanıldı!
VI Đạt thành tựu!
ZH_TW 達成成就！
@Not much cash
CN 现金不足
DE Nicht genug Geld
ES No tienes suficiente dinero
FR Pas assez d'argent
ID Uang tidak cukup
IT Soldi insufficienti
JA お金が足りません
KO 현금이 부족합니다
PT Dinheiro insuficiente
RU Недостаточно денег
TH เงินไม่พอ
TR Yeterli para yok
VI Không đủ tiền
ZH_TW 現金不足
@Not much diamonds
CN 钻石不足
DE Nicht genug Diamanten
ES No tienes suficientes diamantes
FR Pas assez de diamants
ID Berlian tidak cukup
IT Diamanti insufficienti
JA ダイヤが足りません
KO 다이아몬드가 부족합니다
PT Diamantes insuficientes
RU Недостаточно алмазов
TH เพชรไม่พอ
TR Yeterli elmas yok
VI Không đủ kim cương
ZH_TW 鑽石不足
@Not AD Ready,Please Wait!
CN 广告未就绪，请稍候！
DE Werbung nicht bereit, bitte warten!
ES El anuncio no está listo, ¡espera!
FR Publicité pas prête, patientez !
ID Iklan belum siap, tunggu sebentar!
IT Pubblicità non pronta, attendi!
JA 広告の準備中です。お待ちください！
KO 광고가 준비되지 않았습니다. 잠시만 기다려 주세요!
PT Anúncio não está pronto, aguarde!
RU Реклама не готова, подождите!
TH โฆษณายังไม่พร้อม โปรดรอสักครู่!
TR Reklam hazır değil, lütfen bekleyin!
VI Quảng cáo chưa sẵn sàng, vui lòng đợi!
ZH_TW 廣告未就緒，請稍候！
@Get {0} Cash!
CN 获得 {0} 现金！
DE {0} Geld erhalten!
ES ¡Obtienes {0} de dinero!
FR {0} d'argent reçu !
ID Dapat {0} uang!
IT Ottieni {0} soldi!
JA {0} のお金を獲得！
KO {0} 현금 획득!
PT Ganhou {0} de dinheiro!
RU Получено {0} денег!
TH ได้รับเงิน {0}!
TR {0} para kazandın!
VI Nhận {0} tiền!
ZH_TW 獲得 {0} 現金！
@Get {0} Boost!
CN 获得 {0} 加成！
DE {0} Boost erhalten!
ES ¡Obtienes el impulso {0}!
FR Bonus {0} reçu !
ID Dapat boost {0}!
IT Ottieni il bonus {0}!
JA {0} ブーストを獲得！
KO {0} 부스트 획득!
PT Ganhou o bônus {0}!
RU Получен бонус {0}!
TH ได้รับบูสต์ {0}!
TR {0} güçlendirme kazandın!
VI Nhận tăng tốc {0}!
ZH_TW 獲得 {0} 加成！
@Play for {0}m
CN 游玩 {0} 分钟
DE {0} Min. spielen
ES Juega {0} min
FR Jouer {0} min
ID Main {0} menit
IT Gioca per {0} min
JA {0}分間プレイする
KO {0}분 동안 플레이
PT Jogue por {0} min
RU Играть {0} мин
TH เล่น {0} นาที
TR {0} dk oyna
VI Chơi {0} phút
ZH_TW 遊玩 {0} 分鐘
@Earn {0} cash
CN 赚取 {0} 现金
DE Verdiene {0} Geld
ES Gana {0} de dinero
FR Gagner {0} d'argent
ID Hasilkan {0} uang
IT Guadagna {0} soldi
JA {0} のお金を稼ぐ
KO 현금 {0} 벌기
PT Ganhe {0} de dinheiro
RU Заработать {0}
TH หาเงินให้ได้ {0}
TR {0} para kazan
VI Kiếm {0} tiền
ZH_TW 賺取 {0} 現金
@Spend {0} cash
CN 花费 {0} 现金
DE Gib {0} Geld aus
ES Gasta {0} de dinero
FR Dépenser {0} d'argent
ID Belanjakan {0} uang
IT Spendi {0} soldi
JA {0} のお金を使う
KO 현금 {0} 사용하기
PT Gaste {0} de dinheiro
RU Потратить {0}
TH ใช้เงิน {0}
TR {0} para harca
VI Tiêu {0} tiền
ZH_TW 花費 {0} 現金
@RANDOM GIFT
CN 随机礼物
DE ZUFALLSGESCHENK
ES REGALO SORPRESA
FR CADEAU SURPRISE
ID HADIAH ACAK
IT REGALO A SORPRESA
JA ランダムギフト
KO 랜덤 선물
PT PRESENTE SURPRESA
RU СЛУЧАЙНЫЙ ПОДАРОК
TH ของขวัญสุ่ม
TR SÜRPRİZ HEDİYE
VI QUÀ NGẪU NHIÊN
ZH_TW 隨機禮物
@TREASURE CHEST!
CN 宝箱！
DE SCHATZTRUHE!
ES ¡COFRE DEL TESORO!
FR COFFRE AU TRÉSOR !
ID PETI HARTA KARUN!
IT FORZIERE DEL TESORO!
JA 宝箱！
KO 보물 상자!
PT BAÚ DO TESOURO!
RU СУНДУК С СОКРОВИЩАМИ!
TH หีบสมบัติ!
TR HAZİNE SANDIĞI!
VI RƯƠNG KHO BÁU!
ZH_TW 寶箱！
@Great, we got a treasure chest. You can get a lot of money by selling it!
CN 太好了，我们得到一个宝箱。卖掉它能赚很多钱！
DE Super, eine Schatztruhe! Verkaufe sie für viel Geld!
ES ¡Genial, un cofre del tesoro! ¡Véndelo y gana mucho dinero!
FR Super, un coffre au trésor ! Vends-le pour gagner gros !
ID Hebat, kita dapat peti harta! Jual untuk uang banyak!
IT Ottimo, un forziere! Vendilo per tanti soldi!
JA やった、宝箱だ！売れば大金が手に入るよ！
KO 좋아요, 보물 상자를 얻었어요! 팔면 큰돈을 벌 수 있어요!
PT Ótimo, um baú do tesouro! Venda e ganhe muito dinheiro!
RU Отлично, сундук с сокровищами! Продай его и получи кучу денег!
TH เยี่ยมเลย ได้หีบสมบัติ! ขายแล้วได้เงินเยอะเลย!
TR Harika, bir hazine sandığı! Satarak çok para kazanabilirsin!
VI Tuyệt, có rương kho báu! Bán nó để kiếm thật nhiều tiền!
ZH_TW 太好了，我們得到一個寶箱。賣掉它能賺很多錢！
@GO
CN 前往
DE LOS
ES IR
FR GO
ID AYO
IT VAI
JA 行く
KO 가기
PT IR
RU ВПЕРЁД
TH ไปเลย
TR GİT
VI ĐI
ZH_TW 前往
@OK
CN 确定
DE OK
ES OK
FR OK
ID OK
IT OK
JA OK
KO 확인
PT OK
RU ОК
TH ตกลง
TR TAMAM
VI OK
ZH_TW 確定
@Stage {0} - MAX
CN 阶段 {0} - 满级
DE Stufe {0} - MAX
ES Etapa {0} - MÁX
FR Étape {0} - MAX
ID Tahap {0} - MAKS
IT Fase {0} - MAX
JA ステージ {0} - 最大
KO 단계 {0} - 최대
PT Etapa {0} - MÁX
RU Этап {0} - МАКС
TH ขั้น {0} - สูงสุด
TR Aşama {0} - MAKS
VI Giai đoạn {0} - TỐI ĐA
ZH_TW 階段 {0} - 滿級
@Stage {0}
CN 阶段 {0}
DE Stufe {0}
ES Etapa {0}
FR Étape {0}
ID Tahap {0}
IT Fase {0}
JA ステージ {0}
KO 단계 {0}
PT Etapa {0}
RU Этап {0}
TH ขั้น {0}
TR Aşama {0}
VI Giai đoạn {0}
ZH_TW 階段 {0}
@Profit x{0}
CN 收益 x{0}
DE Gewinn x{0}
ES Ganancia x{0}
FR Gain x{0}
ID Untung x{0}
IT Profitto x{0}
JA 収益 x{0}
KO 수익 x{0}
PT Lucro x{0}
RU Доход x{0}
TH กำไร x{0}
TR Kâr x{0}
VI Lợi nhuận x{0}
ZH_TW 收益 x{0}
@Rebuild
CN 重建
DE Neu bauen
ES Reconstruir
FR Reconstruire
ID Bangun ulang
IT Ricostruisci
JA 改築
KO 재건축
PT Reconstruir
RU Перестроить
TH สร้างใหม่
TR Yeniden inşa
VI Xây lại
ZH_TW 重建
@Rebuild this carriage?
CN 重建这节车厢？
DE Diesen Wagen neu bauen?
ES ¿Reconstruir este vagón?
FR Reconstruire ce wagon ?
ID Bangun ulang gerbong ini?
IT Ricostruire questa carrozza?
JA この車両を改築しますか？
KO 이 객차를 재건축할까요?
PT Reconstruir este vagão?
RU Перестроить этот вагон?
TH สร้างตู้นี้ใหม่ไหม?
TR Bu vagon yeniden inşa edilsin mi?
VI Xây lại toa này?
ZH_TW 重建這節車廂？
@Reward:Passenger profit X{0}
CN 奖励：乘客收益 X{0}
DE Belohnung: Fahrgastgewinn X{0}
ES Premio: ganancia por pasajero X{0}
FR Récompense : gain passagers X{0}
ID Hadiah: untung penumpang X{0}
IT Premio: profitto passeggeri X{0}
JA 報酬：乗客収益 X{0}
KO 보상: 승객 수익 X{0}
PT Prêmio: lucro por passageiro X{0}
RU Награда: доход с пассажиров X{0}
TH รางวัล: กำไรผู้โดยสาร X{0}
TR Ödül: yolcu kârı X{0}
VI Thưởng: lợi nhuận hành khách X{0}
ZH_TW 獎勵：乘客收益 X{0}
@Achievements
CN 成就
DE Erfolge
ES Logros
FR Succès
ID Pencapaian
IT Obiettivi
JA 実績
KO 업적
PT Conquistas
RU Достижения
TH ความสำเร็จ
TR Başarımlar
VI Thành tựu
ZH_TW 成就
@Claim
CN 领取
DE Abholen
ES Reclamar
FR Réclamer
ID Klaim
IT Riscuoti
JA 受け取る
KO 받기
PT Resgatar
RU Забрать
TH รับ
TR Al
VI Nhận
ZH_TW 領取
@Free
CN 免费
DE Gratis
ES Gratis
FR Gratuit
ID Gratis
IT Gratis
JA 無料
KO 무료
PT Grátis
RU Бесплатно
TH ฟรี
TR Ücretsiz
VI Miễn phí
ZH_TW 免費
@Lv{0}
CN 等级{0}
DE St.{0}
ES Nv{0}
FR Nv{0}
ID Lv{0}
IT Lv{0}
JA Lv{0}
KO Lv{0}
PT Nv{0}
RU Ур.{0}
TH Lv{0}
TR Sv{0}
VI Cấp {0}
ZH_TW 等級{0}
@Max
CN 满级
DE Max
ES Máx
FR Max
ID Maks
IT Max
JA 最大
KO 최대
PT Máx
RU Макс
TH สูงสุด
TR Maks
VI Tối đa
ZH_TW 滿級
@Unlock
CN 解锁
DE Freischalten
ES Desbloquear
FR Débloquer
ID Buka
IT Sblocca
JA 解放
KO 잠금 해제
PT Desbloquear
RU Открыть
TH ปลดล็อก
TR Aç
VI Mở khóa
ZH_TW 解鎖
@Upgrade
CN 升级
DE Verbessern
ES Mejorar
FR Améliorer
ID Tingkatkan
IT Migliora
JA 強化
KO 업그레이드
PT Melhorar
RU Улучшить
TH อัปเกรด
TR Geliştir
VI Nâng cấp
ZH_TW 升級
@Building permit
CN 建造许可
DE Baugenehmigung
ES Permiso de obra
FR Permis de construire
ID Izin bangun
IT Permesso edilizio
JA 建築許可
KO 건축 허가
PT Licença de obra
RU Разрешение на стройку
TH ใบอนุญาตก่อสร้าง
TR İnşaat izni
VI Giấy phép xây dựng
ZH_TW 建造許可
@Permit pending
CN 许可审批中
DE Genehmigung läuft
ES Permiso en trámite
FR Permis en attente
ID Izin diproses
IT Permesso in attesa
JA 許可待ち
KO 허가 대기 중
PT Licença pendente
RU Ждём разрешения
TH รอใบอนุญาต
TR İzin bekleniyor
VI Đang chờ giấy phép
ZH_TW 許可審核中
@Skip
CN 跳过
DE Überspringen
ES Saltar
FR Passer
ID Lewati
IT Salta
JA スキップ
KO 건너뛰기
PT Pular
RU Пропустить
TH ข้าม
TR Atla
VI Bỏ qua
ZH_TW 跳過
@Seats
CN 座位
DE Sitze
ES Asientos
FR Sièges
ID Kursi
IT Posti
JA 座席
KO 좌석
PT Assentos
RU Места
TH ที่นั่ง
TR Koltuklar
VI Ghế
ZH_TW 座位
@min
CN 分钟
DE Min.
ES min
FR min
ID mnt
IT min
JA 分
KO 분
PT min
RU мин
TH นาที
TR dk
VI phút
ZH_TW 分鐘
@LV {0}
CN 等级 {0}
DE ST. {0}
ES NV {0}
FR NV {0}
ID LV {0}
IT LV {0}
JA LV {0}
KO LV {0}
PT NV {0}
RU УР. {0}
TH LV {0}
TR SV {0}
VI CẤP {0}
ZH_TW 等級 {0}
@level+{0}
CN 等级+{0}
DE Stufe+{0}
ES nivel+{0}
FR niveau+{0}
ID level+{0}
IT livello+{0}
JA レベル+{0}
KO 레벨+{0}
PT nível+{0}
RU уровень+{0}
TH เลเวล+{0}
TR seviye+{0}
VI cấp+{0}
ZH_TW 等級+{0}
@Research
CN 研究
DE Forschung
ES Investigación
FR Recherche
ID Riset
IT Ricerca
JA 研究
KO 연구
PT Pesquisa
RU Исследования
TH วิจัย
TR Araştırma
VI Nghiên cứu
ZH_TW 研究
@Common
CN 普通
DE Normal
ES Común
FR Commune
ID Biasa
IT Comune
JA 通常
KO 일반
PT Comum
RU Обычные
TH ทั่วไป
TR Normal
VI Thường
ZH_TW 普通
@Epic
CN 史诗
DE Episch
ES Épica
FR Épique
ID Epik
IT Epica
JA エピック
KO 에픽
PT Épica
RU Эпические
TH มหากาพย์
TR Destansı
VI Sử thi
ZH_TW 史詩
@CEO
CN 总裁
DE Chef
ES Director
FR PDG
ID CEO
IT CEO
JA 社長
KO CEO
PT CEO
RU Директор
TH ซีอีโอ
TR CEO
VI CEO
ZH_TW 總裁
@Hire
CN 雇佣
DE Einstellen
ES Contratar
FR Recruter
ID Rekrut
IT Assumi
JA 雇う
KO 고용
PT Contratar
RU Нанять
TH จ้าง
TR İşe al
VI Thuê
ZH_TW 僱用
@Locked
CN 未解锁
DE Gesperrt
ES Bloqueado
FR Verrouillé
ID Terkunci
IT Bloccato
JA ロック中
KO 잠김
PT Bloqueado
RU Закрыто
TH ล็อกอยู่
TR Kilitli
VI Đã khóa
ZH_TW 未解鎖
@Free Cash
CN 免费现金
DE Gratis-Geld
ES Dinero gratis
FR Argent gratuit
ID Uang gratis
IT Soldi gratis
JA 無料のお金
KO 무료 현금
PT Dinheiro grátis
RU Бесплатные деньги
TH เงินฟรี
TR Bedava para
VI Tiền miễn phí
ZH_TW 免費現金
@Auto Collect
CN 自动收取
DE Auto-Sammeln
ES Recogida automática
FR Collecte auto
ID Kumpul otomatis
IT Raccolta automatica
JA 自動回収
KO 자동 수집
PT Coleta automática
RU Автосбор
TH เก็บอัตโนมัติ
TR Otomatik toplama
VI Tự động thu
ZH_TW 自動收取
@AUTO COLLECT IN ALL FACTORIES FOR 10 MIN!
CN 所有线路自动收取 10 分钟！
DE 10 MIN. AUTO-SAMMELN AUF ALLEN LINIEN!
ES ¡RECOGIDA AUTOMÁTICA EN TODAS LAS LÍNEAS DURANTE 10 MIN!
FR COLLECTE AUTO SUR TOUTES LES LIGNES PENDANT 10 MIN !
ID KUMPUL OTOMATIS DI SEMUA JALUR SELAMA 10 MENIT!
IT RACCOLTA AUTOMATICA SU TUTTE LE LINEE PER 10 MIN!
JA 全路線で10分間自動回収！
KO 10분 동안 모든 노선 자동 수집!
PT COLETA AUTOMÁTICA EM TODAS AS LINHAS POR 10 MIN!
RU АВТОСБОР НА ВСЕХ ЛИНИЯХ НА 10 МИН!
TH เก็บอัตโนมัติทุกสาย 10 นาที!
TR TÜM HATLARDA 10 DK OTOMATİK TOPLAMA!
VI TỰ ĐỘNG THU Ở MỌI TUYẾN TRONG 10 PHÚT!
ZH_TW 所有路線自動收取 10 分鐘！
@Speed Up
CN 加速
DE Beschleunigen
ES Acelerar
FR Accélérer
ID Percepat
IT Accelera
JA スピードアップ
KO 속도 업
PT Acelerar
RU Ускорение
TH เร่งความเร็ว
TR Hızlandır
VI Tăng tốc
ZH_TW 加速
@SPEED UP YOUR TRAIN FOR 3 MIN!
CN 列车加速 3 分钟！
DE ZUG 3 MIN. BESCHLEUNIGEN!
ES ¡ACELERA TU TREN DURANTE 3 MIN!
FR ACCÉLÈRE TON TRAIN PENDANT 3 MIN !
ID PERCEPAT KERETAMU SELAMA 3 MENIT!
IT ACCELERA IL TUO TRENO PER 3 MIN!
JA 3分間列車をスピードアップ！
KO 3분 동안 열차 속도 업!
PT ACELERE SEU TREM POR 3 MIN!
RU УСКОРЬ ПОЕЗД НА 3 МИН!
TH เร่งรถไฟของคุณ 3 นาที!
TR TRENİNİ 3 DK HIZLANDIR!
VI TĂNG TỐC TÀU CỦA BẠN TRONG 3 PHÚT!
ZH_TW 列車加速 3 分鐘！
@Crew Member
CN 乘务员
DE Zugbegleiter
ES Tripulante
FR Contrôleur
ID Kru kereta
IT Capotreno
JA 乗務員
KO 승무원
PT Tripulante
RU Проводник
TH พนักงานรถไฟ
TR Kondüktör
VI Nhân viên tàu
ZH_TW 乘務員
@Collect
CN 收取
DE Einsammeln
ES Recoger
FR Récupérer
ID Kumpulkan
IT Raccogli
JA 回収
KO 수집
PT Coletar
RU Собрать
TH เก็บ
TR Topla
VI Thu
ZH_TW 收取
@Missions
CN 任务
DE Aufgaben
ES Misiones
FR Missions
ID Misi
IT Missioni
JA ミッション
KO 미션
PT Missões
RU Задания
TH ภารกิจ
TR Görevler
VI Nhiệm vụ
ZH_TW 任務
@Shop
CN 商店
DE Shop
ES Tienda
FR Boutique
ID Toko
IT Negozio
JA ショップ
KO 상점
PT Loja
RU Магазин
TH ร้านค้า
TR Mağaza
VI Cửa hàng
ZH_TW 商店
@Time Warp
CN 时间跳跃
DE Zeitsprung
ES Salto temporal
FR Saut temporel
ID Lompatan waktu
IT Salto temporale
JA タイムワープ
KO 타임 워프
PT Salto no tempo
RU Скачок времени
TH วาร์ปเวลา
TR Zaman atlama
VI Nhảy thời gian
ZH_TW 時間跳躍
@Boosts
CN 加成
DE Boosts
ES Impulsos
FR Bonus
ID Boost
IT Bonus
JA ブースト
KO 부스트
PT Bônus
RU Бонусы
TH บูสต์
TR Güçlendirmeler
VI Tăng cường
ZH_TW 加成
@Spin
CN 转盘
DE Drehen
ES Girar
FR Tourner
ID Putar
IT Gira
JA 回す
KO 돌리기
PT Girar
RU Крутить
TH หมุน
TR Çevir
VI Quay
ZH_TW 轉盤
@Spin the wheel
CN 转动转盘
DE Dreh am Rad
ES Gira la ruleta
FR Tourne la roue
ID Putar rodanya
IT Gira la ruota
JA ルーレットを回そう
KO 룰렛 돌리기
PT Gire a roleta
RU Крути колесо
TH หมุนวงล้อ
TR Çarkı çevir
VI Quay vòng quay
ZH_TW 轉動轉盤
@Settings
CN 设置
DE Einstellungen
ES Ajustes
FR Paramètres
ID Pengaturan
IT Impostazioni
JA 設定
KO 설정
PT Configurações
RU Настройки
TH การตั้งค่า
TR Ayarlar
VI Cài đặt
ZH_TW 設定
@Sound
CN 音效
DE Ton
ES Sonido
FR Son
ID Suara
IT Suoni
JA 効果音
KO 효과음
PT Som
RU Звук
TH เสียง
TR Ses
VI Âm thanh
ZH_TW 音效
@Music
CN 音乐
DE Musik
ES Música
FR Musique
ID Musik
IT Musica
JA 音楽
KO 음악
PT Música
RU Музыка
TH เพลง
TR Müzik
VI Nhạc
ZH_TW 音樂
@Language
CN 语言
DE Sprache
ES Idioma
FR Langue
ID Bahasa
IT Lingua
JA 言語
KO 언어
PT Idioma
RU Язык
TH ภาษา
TR Dil
VI Ngôn ngữ
ZH_TW 語言
@Offline Earnings
CN 离线收益
DE Offline-Einnahmen
ES Ganancias sin conexión
FR Gains hors ligne
ID Pendapatan offline
IT Guadagni offline
JA オフライン収益
KO 오프라인 수익
PT Ganhos offline
RU Доход офлайн
TH รายได้ออฟไลน์
TR Çevrimdışı kazanç
VI Thu nhập ngoại tuyến
ZH_TW 離線收益
@While you were away your trains earned
CN 你离开期间，列车赚取了
DE Während du weg warst, verdienten deine Züge
ES Mientras no estabas, tus trenes ganaron
FR Pendant ton absence, tes trains ont gagné
ID Saat kamu pergi, keretamu menghasilkan
IT Mentre eri via, i tuoi treni hanno guadagnato
JA 留守の間に列車が稼いだ金額
KO 자리를 비운 동안 열차가 번 돈
PT Enquanto você esteve fora, seus trens ganharam
RU Пока тебя не было, поезда заработали
TH ระหว่างที่คุณไม่อยู่ รถไฟหาเงินได้
TR Sen yokken trenlerin kazandı
VI Khi bạn vắng mặt, tàu của bạn đã kiếm được
ZH_TW 你離開期間，列車賺取了
@Rate Catline
CN 给 Catline 评分
DE Bewerte Catline
ES Valora Catline
FR Note Catline
ID Beri nilai Catline
IT Valuta Catline
JA Catlineを評価
KO Catline 평가하기
PT Avalie o Catline
RU Оцени Catline
TH ให้คะแนน Catline
TR Catline'ı puanla
VI Đánh giá Catline
ZH_TW 為 Catline 評分
@Do you enjoy Catline?
CN 你喜欢 Catline 吗？
DE Gefällt dir Catline?
ES ¿Te gusta Catline?
FR Tu aimes Catline ?
ID Kamu suka Catline?
IT Ti piace Catline?
JA Catlineは楽しいですか？
KO Catline이 재미있나요?
PT Você gosta do Catline?
RU Тебе нравится Catline?
TH คุณชอบ Catline ไหม?
TR Catline'ı sevdin mi?
VI Bạn có thích Catline không?
ZH_TW 你喜歡 Catline 嗎？
@Yes
CN 是
DE Ja
ES Sí
FR Oui
ID Ya
IT Sì
JA はい
KO 예
PT Sim
RU Да
TH ใช่
TR Evet
VI Có
ZH_TW 是
@No
CN 否
DE Nein
ES No
FR Non
ID Tidak
IT No
JA いいえ
KO 아니요
PT Não
RU Нет
TH ไม่
TR Hayır
VI Không
ZH_TW 否
@Congratulations!
CN 恭喜！
DE Glückwunsch!
ES ¡Felicidades!
FR Félicitations !
ID Selamat!
IT Congratulazioni!
JA おめでとう！
KO 축하합니다!
PT Parabéns!
RU Поздравляем!
TH ยินดีด้วย!
TR Tebrikler!
VI Chúc mừng!
ZH_TW 恭喜！
@Every line is finished. A new journey begins!
CN 所有线路已完成，新的旅程开始了！
DE Alle Linien fertig. Eine neue Reise beginnt!
ES Todas las líneas terminadas. ¡Empieza un nuevo viaje!
FR Toutes les lignes sont finies. Un nouveau voyage commence !
ID Semua jalur selesai. Perjalanan baru dimulai!
IT Tutte le linee completate. Inizia un nuovo viaggio!
JA 全路線が完成！新しい旅が始まります！
KO 모든 노선 완성! 새로운 여정이 시작됩니다!
PT Todas as linhas concluídas. Uma nova viagem começa!
RU Все линии готовы. Начинается новое путешествие!
TH ทุกสายเสร็จแล้ว การเดินทางใหม่เริ่มขึ้น!
TR Tüm hatlar bitti. Yeni bir yolculuk başlıyor!
VI Mọi tuyến đã hoàn thành. Hành trình mới bắt đầu!
ZH_TW 所有路線已完成，新的旅程開始了！
@Continue
CN 继续
DE Weiter
ES Continuar
FR Continuer
ID Lanjut
IT Continua
JA 続ける
KO 계속
PT Continuar
RU Продолжить
TH ต่อไป
TR Devam
VI Tiếp tục
ZH_TW 繼續
@Next line
CN 下一条线路
DE Nächste Linie
ES Línea siguiente
FR Ligne suivante
ID Jalur berikutnya
IT Linea successiva
JA 次の路線
KO 다음 노선
PT Próxima linha
RU Следующая линия
TH สายถัดไป
TR Sonraki hat
VI Tuyến tiếp theo
ZH_TW 下一條路線
@Previous line
CN 上一条线路
DE Vorherige Linie
ES Línea anterior
FR Ligne précédente
ID Jalur sebelumnya
IT Linea precedente
JA 前の路線
KO 이전 노선
PT Linha anterior
RU Предыдущая линия
TH สายก่อนหน้า
TR Önceki hat
VI Tuyến trước
ZH_TW 上一條路線
@Loading
CN 加载中
DE Lädt
ES Cargando
FR Chargement
ID Memuat
IT Caricamento
JA 読み込み中
KO 로딩 중
PT Carregando
RU Загрузка
TH กำลังโหลด
TR Yükleniyor
VI Đang tải
ZH_TW 載入中
"""


def _parse(block):
    texts = {}
    key = None
    for raw in block.splitlines():
        if not raw.strip():
            continue
        if raw.startswith("@"):
            key = raw[1:]
            texts[key] = {}
            continue
        column, _, text = raw.partition(" ")
        texts[key][column] = text
    return {k: [v.get(c, "") for c in COLUMNS] for k, v in texts.items()}


TEXTS = {}
for _block in (_UI_BLOCK, texts_tables.BLOCK, texts_research.BLOCK, texts_interface.BLOCK):
    _texts = _parse(_block)
    _twice = set(_texts) & set(TEXTS)
    if _twice:
        raise ValueError("translated twice: " + ", ".join(sorted(_twice)))
    TEXTS.update(_texts)
