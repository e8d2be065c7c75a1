#!/usr/bin/env python3
# Writes the preference store's seed inputs into corpus/preference_store: '0' and a database file's
# bytes (small pages keep them near 1 KB), or '1' and the SQL script that builds one.
import os
import sqlite3
import tempfile

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "preference_store")
SCHEMA = ("PRAGMA page_size = 512; PRAGMA journal_mode = DELETE;"
          "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
          "PRAGMA user_version = 1;")


def database(script):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "seed.sqlite3")
        db = sqlite3.connect(path, isolation_level=None)
        db.executescript(script)
        db.close()
        with open(path, "rb") as f:
            return f.read()


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


entries = SCHEMA + "INSERT INTO entries VALUES ('name', 'Ann'), ('launches', 12), ('settings', '{\"Sound\":true}');"
valid = database(entries)
write("file-valid", b"0" + valid)
write("file-unreadable-rows", b"0" + database(
    SCHEMA + "INSERT INTO entries VALUES ('blob', x'00ff'), ('real', 1.5), ('big', 4294967296), "
             "(7, 'number key'), ('kept', 'yes'), ('big.unreadable', x'01');"))
write("file-schema-version-2", b"0" + database(SCHEMA + "PRAGMA user_version = 2;"))
write("file-truncated", b"0" + valid[:300])
write("file-not-a-database", b"0just some text, not SQLite")
write("script-valid", b"1" + entries.encode())
write("script-trigger-drops-writes", b"1" + (entries +
      "CREATE TRIGGER swallow AFTER INSERT ON entries BEGIN DELETE FROM entries; END;").encode())
write("script-entries-is-a-view", b"1" + (
      "CREATE TABLE real_entries (key TEXT, value); CREATE VIEW entries AS SELECT key, value FROM real_entries;"
      "PRAGMA user_version = 1;").encode())
write("script-other-columns", b"1" + (
      "CREATE TABLE entries (k TEXT PRIMARY KEY, v); PRAGMA user_version = 1;").encode())
write("script-broken-sql", b"1CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID; INSERT INTO")
