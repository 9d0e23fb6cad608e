BEGIN
X := A IS NULL;
X := A IS NOT NULL OR B IS NULL;
X := A LIKE 'AB%' ESCAPE '\';
X := A NOT LIKE B ESCAPE q'[!]';
X := A NOT BETWEEN 1 AND N - 1;
X := A IN (B, C || 'X', -1);
X := -A * +1 - - 2;
X := X * -(Y);
END;
