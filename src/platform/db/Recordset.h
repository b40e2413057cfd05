#pragma once

#include "platform/db/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace db {

class Connection;

// The rows of one result, read whole on the client. The cursor starts on the first row; EOF() is true past the
// last row (IsEOF, and at once for an empty result). Fields are found by name (any letter case) or by position.
class Recordset {
public:
    Recordset() = default;
    Recordset(QStringList columns, std::vector<std::vector<QVariant>> rows);

    bool IsEOF() const { return pos_ >= rows_.size(); }
    bool BOF() const { return rows_.empty() || pos_ == npos; }
    void MoveNext();
    void MovePrevious();
    void MoveFirst();
    void MoveLast();
    void Move(std::size_t absolutePosition); // 0-based
    std::size_t Position() const { return pos_; }
    int RecordCount() const { return int(rows_.size()); }

    int FieldCount() const { return int(columns_.size()); }
    const QStringList& FieldNames() const { return columns_; }
    QString FieldName(int index) const { return columns_.value(index); }
    bool HasField(const QString& name) const { return FieldIndex(name) >= 0; }
    int FieldIndex(const QString& name) const;

    // The current row's value; a missing field or a cursor at EOF is a db::Error, as the server's is.
    const QVariant& Value(const QString& name) const;
    const QVariant& Value(int index) const;
    bool IsNull(const QString& name) const { return db::IsNull(Value(name)); }
    // Text of a field, Null as the empty text.
    QString Text(const QString& name) const;
    QString Text(int index) const;
    // Tolerant reads: nullopt when the field is missing, Null, or not convertible.
    std::optional<QVariant> TryValue(const QString& name) const;

    const std::vector<std::vector<QVariant>>& Rows() const { return rows_; }

    // Updatable recordsets (opened through Connection::OpenUpdatable): change fields of the current row, or of a
    // new row after AddNew, then Update. Update with optimistic locking: it fails when another station changed
    // or deleted the row since it was read.
    bool IsUpdatable() const { return table_ != nullptr; }
    void SetValue(const QString& name, const QVariant& value);
    void AddNew();
    void Update();
    void CancelUpdate();

private:
    friend class Connection;
    static constexpr std::size_t npos = std::size_t(-1);

    struct TableBinding {
        Connection* connection = nullptr;
        QString table;                                 // as the caller named it (T-SQL name)
        std::vector<std::vector<QVariant>> originals;  // values as read, per row
    };

    int RequireField(const QString& name) const;
    void RequireRow() const;

    QStringList columns_;
    std::vector<std::vector<QVariant>> rows_;
    std::size_t pos_ = 0;
    std::shared_ptr<TableBinding> table_;
    std::vector<bool> changed_;
    bool adding_ = false;
    bool editing_ = false;
};

} // namespace db
