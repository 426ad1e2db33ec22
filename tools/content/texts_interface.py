"""Translations of the keys the settings and the currency bar add (read by translations.py)."""

KEYS = ["Number format"]
# The prize wheel, the gift and treasure chest windows and the guide tips.
KEYS += ["Free Spin", "One free spin every day!", "Watch an ad to spin again", "You won!",
         "Sell", "Tip"]

BLOCK = """
@Number format
CN 数字格式
DE Zahlenformat
ES Formato de números
FR Format des nombres
ID Format angka
IT Formato numeri
JA 数字の表記
KO 숫자 표기
PT Formato dos números
RU Формат чисел
TH รูปแบบตัวเลข
TR Sayı biçimi
VI Định dạng số
ZH_TW 數字格式
@Free Spin
CN 免费转动
DE Gratis drehen
ES Giro gratis
FR Tour gratuit
ID Putar gratis
IT Giro gratis
JA 無料スピン
KO 무료 스핀
PT Giro grátis
RU Бесплатно
TH หมุนฟรี
TR Ücretsiz çevir
VI Quay miễn phí
ZH_TW 免費轉動
@One free spin every day!
CN 每天一次免费转动！
DE Jeden Tag einmal gratis drehen!
ES ¡Un giro gratis cada día!
FR Un tour gratuit chaque jour !
ID Satu putaran gratis setiap hari!
IT Un giro gratis ogni giorno!
JA 毎日1回無料でスピン！
KO 매일 한 번 무료 스핀!
PT Um giro grátis por dia!
RU Одно бесплатное вращение в день!
TH หมุนฟรีวันละครั้ง!
TR Her gün bir ücretsiz çevirme!
VI Mỗi ngày một lượt quay miễn phí!
ZH_TW 每天一次免費轉動！
@Watch an ad to spin again
CN 观看广告再转一次
DE Sieh einen Werbeclip für eine weitere Drehung
ES Mira un anuncio para girar otra vez
FR Regarde une pub pour tourner encore
ID Tonton iklan untuk memutar lagi
IT Guarda un video per girare ancora
JA 広告を見てもう一度スピン
KO 광고를 보고 다시 돌리기
PT Veja um anúncio para girar de novo
RU Посмотри рекламу, чтобы крутить снова
TH ดูโฆษณาเพื่อหมุนอีกครั้ง
TR Tekrar çevirmek için reklam izle
VI Xem quảng cáo để quay tiếp
ZH_TW 觀看廣告再轉一次
@You won!
CN 你赢了！
DE Gewonnen!
ES ¡Has ganado!
FR Gagné !
ID Kamu menang!
IT Hai vinto!
JA 当たり！
KO 당첨!
PT Você ganhou!
RU Ты выиграл!
TH คุณชนะ!
TR Kazandın!
VI Bạn đã thắng!
ZH_TW 你贏了！
@Sell
CN 出售
DE Verkaufen
ES Vender
FR Vendre
ID Jual
IT Vendi
JA 売る
KO 판매
PT Vender
RU Продать
TH ขาย
TR Sat
VI Bán
ZH_TW 出售
@Tip
CN 提示
DE Tipp
ES Consejo
FR Astuce
ID Tips
IT Consiglio
JA ヒント
KO 팁
PT Dica
RU Совет
TH เคล็ดลับ
TR İpucu
VI Mẹo
ZH_TW 提示
"""
