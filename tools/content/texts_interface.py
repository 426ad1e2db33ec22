"""Translations of the keys the settings, the currency bar and the achievement window add (read
by translations.py)."""

KEYS = ["Number format", "Passenger profit now X{0}"]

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
@Passenger profit now X{0}
CN 乘客收益现为 X{0}
DE Fahrgastgewinn jetzt X{0}
ES Beneficio por pasajero ahora X{0}
FR Gain par passager désormais X{0}
ID Keuntungan penumpang kini X{0}
IT Profitto passeggeri ora X{0}
JA 乗客の収益は現在 X{0}
KO 승객 수익 현재 X{0}
PT Lucro por passageiro agora X{0}
RU Доход с пассажиров теперь X{0}
TH กำไรผู้โดยสารตอนนี้ X{0}
TR Yolcu kârı artık X{0}
VI Lợi nhuận hành khách giờ là X{0}
ZH_TW 乘客收益現為 X{0}
"""
