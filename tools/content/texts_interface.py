"""Translations of the keys the settings, the currency bar and the achievement window add (read
by translations.py)."""

KEYS = ["Number format", "Passenger profit now X{0}",
        "Your save",
        "Export",
        "Import",
        "Cancel",
        "Save copied to the clipboard",
        "The save could not be exported",
        "The clipboard holds no Catline save",
        "This save is from a newer version of the game",
        "The save in the clipboard is damaged",
        "The save could not be written; nothing changed",
        "Save imported",
        "Replace your save with the one in the clipboard? Your current save goes to the backups first.",
        "Exported {0}"]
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
@Your save
CN 你的存档
DE Dein Spielstand
ES Tu partida
FR Ta sauvegarde
ID Simpanan kamu
IT Il tuo salvataggio
JA セーブデータ
KO 내 저장 데이터
PT Seu progresso
RU Ваше сохранение
TH ข้อมูลเซฟของคุณ
TR Kayıt dosyan
VI Dữ liệu lưu của bạn
ZH_TW 你的存檔
@Export
CN 导出
DE Exportieren
ES Exportar
FR Exporter
ID Ekspor
IT Esporta
JA エクスポート
KO 내보내기
PT Exportar
RU Экспорт
TH ส่งออก
TR Dışa aktar
VI Xuất
ZH_TW 匯出
@Import
CN 导入
DE Importieren
ES Importar
FR Importer
ID Impor
IT Importa
JA インポート
KO 가져오기
PT Importar
RU Импорт
TH นำเข้า
TR İçe aktar
VI Nhập
ZH_TW 匯入
@Cancel
CN 取消
DE Abbrechen
ES Cancelar
FR Annuler
ID Batal
IT Annulla
JA キャンセル
KO 취소
PT Cancelar
RU Отмена
TH ยกเลิก
TR İptal
VI Hủy
ZH_TW 取消
@Save copied to the clipboard
CN 存档已复制到剪贴板
DE Spielstand in die Zwischenablage kopiert
ES Partida copiada al portapapeles
FR Sauvegarde copiée dans le presse-papiers
ID Simpanan disalin ke papan klip
IT Salvataggio copiato negli appunti
JA セーブデータをクリップボードにコピーしました
KO 저장 데이터를 클립보드에 복사했습니다
PT Progresso copiado para a área de transferência
RU Сохранение скопировано в буфер обмена
TH คัดลอกเซฟไปยังคลิปบอร์ดแล้ว
TR Kayıt panoya kopyalandı
VI Đã sao chép dữ liệu lưu vào bộ nhớ tạm
ZH_TW 存檔已複製到剪貼簿
@The save could not be exported
CN 无法导出存档
DE Der Spielstand konnte nicht exportiert werden
ES No se pudo exportar la partida
FR La sauvegarde n'a pas pu être exportée
ID Simpanan tidak dapat diekspor
IT Impossibile esportare il salvataggio
JA セーブデータをエクスポートできませんでした
KO 저장 데이터를 내보낼 수 없습니다
PT Não foi possível exportar o progresso
RU Не удалось экспортировать сохранение
TH ไม่สามารถส่งออกเซฟได้
TR Kayıt dışa aktarılamadı
VI Không thể xuất dữ liệu lưu
ZH_TW 無法匯出存檔
@The clipboard holds no Catline save
CN 剪贴板中没有 Catline 存档
DE Die Zwischenablage enthält keinen Catline-Spielstand
ES El portapapeles no contiene una partida de Catline
FR Le presse-papiers ne contient aucune sauvegarde Catline
ID Papan klip tidak berisi simpanan Catline
IT Gli appunti non contengono un salvataggio di Catline
JA クリップボードに Catline のセーブデータがありません
KO 클립보드에 Catline 저장 데이터가 없습니다
PT A área de transferência não contém um progresso do Catline
RU В буфере обмена нет сохранения Catline
TH ไม่มีเซฟของ Catline ในคลิปบอร์ด
TR Panoda Catline kaydı yok
VI Bộ nhớ tạm không có dữ liệu lưu Catline
ZH_TW 剪貼簿中沒有 Catline 存檔
@This save is from a newer version of the game
CN 此存档来自更新版本的游戏
DE Dieser Spielstand stammt aus einer neueren Version des Spiels
ES Esta partida es de una versión más reciente del juego
FR Cette sauvegarde vient d'une version plus récente du jeu
ID Simpanan ini dari versi game yang lebih baru
IT Questo salvataggio è di una versione più recente del gioco
JA このセーブデータは新しいバージョンのものです
KO 이 저장 데이터는 더 새로운 버전의 게임에서 만들어졌습니다
PT Este progresso é de uma versão mais recente do jogo
RU Это сохранение из более новой версии игры
TH เซฟนี้มาจากเกมเวอร์ชันที่ใหม่กว่า
TR Bu kayıt oyunun daha yeni bir sürümünden
VI Dữ liệu lưu này từ phiên bản trò chơi mới hơn
ZH_TW 此存檔來自較新版本的遊戲
@The save in the clipboard is damaged
CN 剪贴板中的存档已损坏
DE Der Spielstand in der Zwischenablage ist beschädigt
ES La partida del portapapeles está dañada
FR La sauvegarde du presse-papiers est endommagée
ID Simpanan di papan klip rusak
IT Il salvataggio negli appunti è danneggiato
JA クリップボードのセーブデータが壊れています
KO 클립보드의 저장 데이터가 손상되었습니다
PT O progresso na área de transferência está danificado
RU Сохранение в буфере обмена повреждено
TH เซฟในคลิปบอร์ดเสียหาย
TR Panodaki kayıt bozuk
VI Dữ liệu lưu trong bộ nhớ tạm bị hỏng
ZH_TW 剪貼簿中的存檔已損毀
@The save could not be written; nothing changed
CN 无法写入存档，未做任何更改
DE Der Spielstand konnte nicht geschrieben werden; nichts wurde geändert
ES No se pudo escribir la partida; no ha cambiado nada
FR La sauvegarde n'a pas pu être écrite ; rien n'a changé
ID Simpanan tidak dapat ditulis; tidak ada yang berubah
IT Impossibile scrivere il salvataggio; nulla è cambiato
JA セーブデータを書き込めませんでした。変更はありません
KO 저장 데이터를 쓸 수 없습니다. 변경된 것은 없습니다
PT Não foi possível gravar o progresso; nada mudou
RU Не удалось записать сохранение; ничего не изменилось
TH ไม่สามารถบันทึกเซฟได้ ไม่มีอะไรเปลี่ยนแปลง
TR Kayıt yazılamadı; hiçbir şey değişmedi
VI Không thể ghi dữ liệu lưu; không có gì thay đổi
ZH_TW 無法寫入存檔，未做任何變更
@Save imported
CN 存档已导入
DE Spielstand importiert
ES Partida importada
FR Sauvegarde importée
ID Simpanan diimpor
IT Salvataggio importato
JA セーブデータをインポートしました
KO 저장 데이터를 가져왔습니다
PT Progresso importado
RU Сохранение импортировано
TH นำเข้าเซฟแล้ว
TR Kayıt içe aktarıldı
VI Đã nhập dữ liệu lưu
ZH_TW 存檔已匯入
@Replace your save with the one in the clipboard? Your current save goes to the backups first.
CN 用剪贴板中的存档替换当前存档吗？当前存档会先放入备份。
DE Deinen Spielstand durch den aus der Zwischenablage ersetzen? Der aktuelle kommt zuerst in die Sicherungen.
ES ¿Sustituir tu partida por la del portapapeles? La actual se guarda antes en las copias de seguridad.
FR Remplacer ta sauvegarde par celle du presse-papiers ? L'actuelle part d'abord dans les copies de secours.
ID Ganti simpanan kamu dengan yang ada di papan klip? Simpanan saat ini dicadangkan dulu.
IT Sostituire il salvataggio con quello negli appunti? Quello attuale va prima nei backup.
JA クリップボードのセーブデータで置き換えますか？現在のデータは先にバックアップされます。
KO 클립보드의 저장 데이터로 바꿀까요? 현재 저장 데이터는 먼저 백업됩니다.
PT Substituir seu progresso pelo da área de transferência? O atual vai antes para os backups.
RU Заменить сохранение тем, что в буфере обмена? Текущее сначала попадёт в резервные копии.
TH แทนที่เซฟของคุณด้วยเซฟในคลิปบอร์ดไหม? เซฟปัจจุบันจะถูกสำรองไว้ก่อน
TR Kaydın panodaki ile değiştirilsin mi? Mevcut kayıt önce yedeklere alınır.
VI Thay dữ liệu lưu bằng dữ liệu trong bộ nhớ tạm? Dữ liệu hiện tại sẽ được sao lưu trước.
ZH_TW 用剪貼簿中的存檔取代目前存檔嗎？目前存檔會先放入備份。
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
@Exported {0}
CN 导出于 {0}
DE Exportiert am {0}
ES Exportada el {0}
FR Exportée le {0}
ID Diekspor {0}
IT Esportato il {0}
JA エクスポート日時 {0}
KO 내보낸 시각 {0}
PT Exportado em {0}
RU Экспортировано {0}
TH ส่งออกเมื่อ {0}
TR Dışa aktarma: {0}
VI Đã xuất lúc {0}
ZH_TW 匯出於 {0}
"""
