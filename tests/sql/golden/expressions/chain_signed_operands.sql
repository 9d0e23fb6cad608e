SELECT A - -B, A * -B, A / +B FROM T;
