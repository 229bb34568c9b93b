// What the records' archive forms share: one list of fields serves both
// directions of transfer, and a version word must name a form that was
// written.
#pragma once

#include "platform/afx/Archive.h"

// Writes v when the archive stores, reads it into v when it loads. A long
// travels as 4 bytes whatever its size here.
template <class T>
void ArchiveField(CArchive& ar, T& v) {
  if (ar.IsStoring()) {
    ar << v;
  } else {
    ar >> v;
  }
}

// A slot of the form that holds no member: written as zero, read and
// discarded.
template <class T>
void ArchiveReserved(CArchive& ar) {
  T v = 0;
  ArchiveField(ar, v);
}

// Reads a record's version word. A word outside 0..nCurrent comes from no
// version of the record: a newer form read as this one would give corrupted
// data, so it throws badSchema.
inline LONG ReadVersionWord(CArchive& ar, LONG nCurrent) {
  LONG nVersion;
  ar >> nVersion;
  if (nVersion < 0 || nVersion > nCurrent) {
    CString strDetail;
    strDetail.Format("version %ld, this build reads 0 to %ld", static_cast<long>(nVersion),
                     static_cast<long>(nCurrent));
    ar.ThrowException(CArchiveException::badSchema, strDetail);
  }
  return nVersion;
}

// Loads a record all or nothing: copies it into a staged record, lets load
// read the stream into that and copies it back only once load has returned,
// so a stream that throws leaves the record as it was. copy(dst, src) copies
// the whole stored state, so that fields a form skips keep their values.
template <class Record, class Load, class Copy>
void LoadStaged(Record& rec, Load load, Copy copy) {
  Record staged;
  copy(staged, rec);
  load(staged);
  copy(rec, staged);
}

// The archive form of a record that begins with a version word: storing
// writes nCurrent and the fields; loading reads the word and then, staged,
// the fields. transfer(record, ar, version) moves the fields that the
// version holds.
template <class Record, class Transfer, class Copy>
void SerializeVersioned(CArchive& ar, Record& rec, LONG nCurrent, Transfer transfer, Copy copy) {
  if (ar.IsStoring()) {
    ar << nCurrent;
    transfer(rec, ar, nCurrent);
    return;
  }
  const LONG nVersion = ReadVersionWord(ar, nCurrent);
  LoadStaged(
      rec, [&](Record& staged) { transfer(staged, ar, nVersion); }, copy);
}

// The same for a record whose assignment copies its whole stored state.
template <class Record, class Transfer>
void SerializeVersioned(CArchive& ar, Record& rec, LONG nCurrent, Transfer transfer) {
  SerializeVersioned(ar, rec, nCurrent, transfer, [](Record& dst, const Record& src) { dst = src; });
}
