-- Stock SQLite only, so that the sqlite3 shell can read and edit the file.

pragma journal_mode = wal;

-- The question bank. The program only reads it.
-- A numeric column also takes text; what looks like a number is stored and sorted as one.
create table examquestion (
    eqno    integer, -- question number; fourth key of the paper order
    eqname  text,    -- the question
    eqtype  text,    -- 单项选择, 多项选择 or 判断题; third key
    qa      text,    -- options A to F
    qb      text,
    qc      text,
    qd      text,
    qe      text,
    qf      text,
    eqzy    numeric, -- second key
    eqclass numeric, -- first key
    eqright text,    -- correct answer, such as B, ACD, 对 or 错
    eqfen   numeric  -- points
);

-- The paper of the current sitting: a copy of the bank, with the answers.
create table testpaper (
    sno     integer primary key, -- no autoincrement, so every new paper counts from 1
    eqno    integer,
    eqname  text,
    eqtype  text,
    qa      text,
    qb      text,
    qc      text,
    qd      text,
    qe      text,
    qf      text,
    eqzy    numeric,
    eqclass numeric,
    eqright text,
    eqfen   numeric,
    result1 text,                -- NULL, then the answer, then the answer and its mark
    result2 text,
    result3 text,
    result4 text
);
