"""Translations of the keys the settings and the currency bar add (read by translations.py)."""

KEYS = ["Number format"]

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
"""
